// A picture in ordinary memory, with straight alpha. Rows run from the bottom up.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct Texture {
    Texture() = default;
    explicit Texture(Vector2Int size, Color32 fill = {}) : size(size), pixels(std::size_t(size.x) * size.y, fill) {}

    /// The width and height that the header of a PNG or JPEG file gives, read without decoding; none when the bytes
    /// are neither, or their header does not say.
    static std::optional<Vector2Int> SizeOf(std::string_view bytes);
    /// From the bytes of a PNG or JPEG file; none when they are neither, or when their header gives a picture wider
    /// or taller than `largest`, which is then not decoded at all.
    static std::optional<Texture> Decode(std::string_view bytes, Vector2Int largest);
    /// From the text of an SVG file, as large as fits into `size`. Throws when it cannot be read.
    static Texture FromSvg(std::string_view svg, Vector2Int size);
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& path) const;

    Color32& At(int x, int y) { return pixels[std::size_t(y) * size.x + x]; }
    Color32 At(int x, int y) const { return pixels[std::size_t(y) * size.x + x]; }
    /// For pictures that arrive top row first.
    void FlipRows();

    Vector2Int size;
    std::vector<Color32> pixels;
};

}  // namespace engine
