#include "engine/render/Texture.h"

#include <algorithm>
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

}  // namespace

std::optional<Texture> Texture::Decode(std::string_view bytes) {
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
