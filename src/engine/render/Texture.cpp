#include "engine/render/Texture.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) {
    return {surface, &SDL_FreeSurface};
}

SDL_RWops* Open(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

std::optional<Texture> ToTexture(const Surface& loaded) {
    if (!loaded) return std::nullopt;
    const auto surface = Own(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface || surface->w <= 0) return std::nullopt;

    Texture texture({surface->w, surface->h});
    const auto* row = static_cast<const char*>(surface->pixels);
    for (int y = surface->h - 1; y >= 0; --y, row += surface->pitch) {
        std::memcpy(&texture.At(0, y), row, surface->w * sizeof(Color32));
    }
    return texture;
}

/// Big-endian, as both formats write their numbers.
std::uint32_t Number(std::string_view bytes, std::size_t at, std::size_t length) {
    std::uint32_t number = 0;
    for (std::size_t i = 0; i < length; ++i) number = number << 8 | static_cast<unsigned char>(bytes[at + i]);
    return number;
}

/// The header chunk, which must come first.
std::optional<Vector2Int> PngSize(std::string_view bytes) {
    constexpr std::string_view signature("\x89PNG\r\n\x1a\n", 8);
    if (bytes.size() < 24 || !bytes.starts_with(signature) || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    return Vector2Int(Number(bytes, 16, 4), Number(bytes, 20, 4));
}

/// The frame header, found by stepping over the segments before it.
std::optional<Vector2Int> JpegSize(std::string_view bytes) {
    if (!bytes.starts_with("\xff\xd8")) return std::nullopt;
    for (std::size_t at = 2; at + 4 <= bytes.size();) {
        if (bytes[at] != '\xff') return std::nullopt;
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == 0xff) {
            ++at;  // fill
            continue;
        }
        // The markers that stand alone, without a length, as the decoder reads them.
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
            at += 2;
            continue;
        }
        const std::size_t length = Number(bytes, at + 2, 2);
        // Start of frame: every marker from C0 to CF but the tables (C4, CC) and the reserved C8.
        if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc) {
            if (length < 7 || at + 9 > bytes.size()) return std::nullopt;
            return Vector2Int(Number(bytes, at + 7, 2), Number(bytes, at + 5, 2));
        }
        // The picture's data would begin without a frame header before it.
        if (marker == 0xda || marker == 0xd9 || length < 2) return std::nullopt;
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Vector2Int> Texture::SizeOf(std::string_view bytes) {
    auto size = PngSize(bytes);
    if (!size) size = JpegSize(bytes);
    // A side of 0 is left to be told later in the file, or the header is damaged.
    if (!size || size->x <= 0 || size->y <= 0) return std::nullopt;
    return size;
}

std::optional<Texture> Texture::Decode(std::string_view bytes, Vector2Int largest) {
    // The decoders would take all the memory that the header asks for before they read a pixel.
    const auto size = SizeOf(bytes);
    if (!size || size->x > largest.x || size->y > largest.y) return std::nullopt;

    auto* stream = Open(bytes);
    if (!stream) return std::nullopt;

    // Downloaded bytes reach these two decoders only.
    const auto surface = Own(IMG_isPNG(stream)   ? IMG_LoadPNG_RW(stream)
                             : IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream)
                                                 : nullptr);
    SDL_RWclose(stream);
    return ToTexture(surface);
}

Texture Texture::FromSvg(std::string_view svg, Vector2Int size) {
    std::optional<Texture> texture;
    if (auto* stream = Open(svg)) {
        texture = ToTexture(Own(IMG_LoadSizedSVG_RW(stream, size.x, size.y)));
        SDL_RWclose(stream);
    }
    if (!texture) throw std::runtime_error(fmt::format("Cannot draw an SVG picture: {}", SDL_GetError()));
    return std::move(*texture);
}

void Texture::SavePng(const std::filesystem::path& path) const {
    Texture topDown = *this;
    topDown.FlipRows();
    const auto surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(
        topDown.pixels.data(), size.x, size.y, 32, static_cast<int>(size.x * sizeof(Color32)), SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", path.string(), SDL_GetError()));
    }
}

void Texture::FlipRows() {
    const auto row = [this](int y) { return pixels.begin() + std::ptrdiff_t(y) * size.x; };
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
}

}  // namespace engine
