// Finding the pixels of a colour in a texture, within a set of positions or a polygon in the world, and tracing the
// outline of a set of pixels as a polygon.
//
// A texture is a flat array of byte colours, row by row from the bottom, with the pixel (x, y) at y × width + x.
// The world is mapped onto a texture as DrawExtensions does: spread over the renderer's bounds in the x-z plane.
#pragma once

#include <array>
#include <concepts>
#include <optional>
#include <ranges>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "foundation/Vocabulary.h"
#include "foundation/drawing/ColorExtensions.h"

namespace engine {
class Drawable;
}

namespace PixelExtensions {

struct PixelHash {
    std::size_t operator()(Vector2Int pixel) const noexcept {
        return std::hash<std::uint64_t>()(std::uint64_t(std::uint32_t(pixel.x)) << 32 | std::uint32_t(pixel.y));
    }
};

using Pixels = std::unordered_set<Vector2Int, PixelHash>;
using PixelColors = std::unordered_map<Vector2Int, engine::Color32, PixelHash>;
using TexturePixels = std::span<const engine::Color32>;

template <class Mask>
concept PixelMask = std::ranges::input_range<Mask> && std::convertible_to<std::ranges::range_value_t<Mask>, Vector2Int>;

/// The eight neighbour steps, a clockwise turn per index: up, up-right, right, down-right, down, down-left, left,
/// up-left, with y growing upward.
inline constexpr std::array<Vector2Int, 8> Directions{
    {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};

/// The colour of the pixel, or none when the position lies outside the texture.
std::optional<engine::Color32> PixelAt(TexturePixels texture, Vector2Int position, int textureWidth);

// The masks are sets or arrays of positions; a position outside the texture matches nothing. Colours match in all
// four bytes.

template <PixelMask Mask>
void FindPixelsNonAlloc(TexturePixels texture, const Mask& pixelsPositionsMask, PixelColors& foundPixels,
                        engine::Color32 targetPixelColor, int textureWidth) {
    foundPixels.clear();
    for (const Vector2Int position : pixelsPositionsMask) {
        const auto color = PixelAt(texture, position, textureWidth);
        if (color && ColorExtensions::AreColorsMatch(*color, targetPixelColor)) foundPixels.emplace(position, *color);
    }
}

template <PixelMask Mask>
PixelColors FindPixels(TexturePixels texture, const Mask& pixelsPositionsMask, engine::Color32 targetPixelColor,
                       int textureWidth) {
    PixelColors found;
    FindPixelsNonAlloc(texture, pixelsPositionsMask, found, targetPixelColor, textureWidth);
    return found;
}

template <PixelMask Mask>
void FindPixelsPositionsNonAlloc(TexturePixels texture, const Mask& pixelsPositionsMask, Pixels& foundPixels,
                                 engine::Color32 targetPixelColor, int textureWidth) {
    foundPixels.clear();
    for (const Vector2Int position : pixelsPositionsMask) {
        const auto color = PixelAt(texture, position, textureWidth);
        if (color && ColorExtensions::AreColorsMatch(*color, targetPixelColor)) foundPixels.insert(position);
    }
}

// Polygons in the world. The pixels found are those of the texture whose position lies inside the polygon once it is
// converted to texture space. An empty polygon holds none.

Pixels FindPixelsPositions(TexturePixels texture, std::span<const Vector3> worldSpacePolygon,
                           engine::Color32 targetPixelColor, const engine::Drawable& renderer, int textureWidth,
                           int textureHeight);
/// Whatever their colour.
Pixels FindPixelsPositions(std::span<const Vector3> worldSpacePolygon, const engine::Drawable& renderer,
                           int textureWidth, int textureHeight);
/// Row by row from the bottom, and from the left within a row.
std::vector<Vector2Int> FindPixelsPositionsArray(std::span<const Vector3> worldSpacePolygon,
                                                 const engine::Drawable& renderer, int textureWidth, int textureHeight);
std::vector<Vector2Int> FindPixelsPositionsArray(std::span<const Vector2> worldSpacePolygon,
                                                 const engine::Drawable& renderer, int textureWidth, int textureHeight);

/// One pixel position per point, in order. A 2D point is (x, z).
std::vector<Vector2Int> ConvertPolygonToTextureSpace(std::span<const Vector3> worldSpacePolygon,
                                                     const engine::Drawable& renderer, int textureWidth,
                                                     int textureHeight);
std::vector<Vector2Int> ConvertPolygonToTextureSpace(std::span<const Vector2> worldSpacePolygon,
                                                     const engine::Drawable& renderer, int textureWidth,
                                                     int textureHeight);
/// One texture coordinate per point, in order.
std::vector<Vector2> ConvertPolygonToUVSpace(std::span<const Vector2> worldSpacePolygon,
                                             const engine::Drawable& renderer);

/// The outline of the shape that holds the leftmost pixel of the lowest row, walked clockwise from that pixel and
/// back to it, as the pixels where it turns by more than `simplifyTolerance` degrees. A lone pixel gives itself alone;
/// an empty set, nothing. Other shapes of the set are left out.
std::vector<Vector2Int> FindOutlinePixelsInOrder(const Pixels& pixels, float simplifyTolerance);

}  // namespace PixelExtensions
