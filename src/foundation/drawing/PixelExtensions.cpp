#include "foundation/drawing/PixelExtensions.h"

#include <algorithm>

#include "foundation/drawing/DrawExtensions.h"
#include "foundation/math/GeometryExtensions.h"

namespace PixelExtensions {
namespace {

/// Calls `onPixel` for each pixel of the texture inside the polygon, row by row. Only those within the polygon's
/// bounds can be inside, so the others are not tested.
template <class OnPixel>
void ForEachPixelInside(std::span<const Vector2Int> polygon, int textureWidth, int textureHeight, OnPixel onPixel) {
    if (polygon.empty()) return;

    Vector2Int min = polygon.front(), max = polygon.front();
    for (const auto point : polygon) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    min = glm::max(min, Vector2Int(0));
    max = glm::min(max, Vector2Int(textureWidth - 1, textureHeight - 1));

    for (int y = min.y; y <= max.y; ++y) {
        for (int x = min.x; x <= max.x; ++x) {
            if (GeometryExtensions::IsPointInPolygon(Vector2Int(x, y), polygon)) onPixel(Vector2Int(x, y));
        }
    }
}

template <class Polygon>
std::vector<Vector2Int> PixelsInside(const Polygon& worldSpacePolygon, const engine::Drawable& renderer,
                                     int textureWidth, int textureHeight) {
    const auto polygon = ConvertPolygonToTextureSpace(worldSpacePolygon, renderer, textureWidth, textureHeight);
    std::vector<Vector2Int> inside;
    ForEachPixelInside(polygon, textureWidth, textureHeight, [&](Vector2Int pixel) { inside.push_back(pixel); });
    return inside;
}

/// In degrees from 0 to 180; 0 when either has no length. Taken from the steps themselves rather than from their unit
/// vectors, whose rounding would make a straight diagonal run turn by a little and so count as a corner.
float AngleBetween(Vector2Int from, Vector2Int to) {
    const auto cross = float(from.x * to.y - from.y * to.x), dot = float(from.x * to.x + from.y * to.y);
    return glm::degrees(std::atan2(std::abs(cross), dot));
}

}  // namespace

std::optional<engine::Color32> PixelAt(TexturePixels texture, Vector2Int position, int textureWidth) {
    if (position.x < 0 || position.x >= textureWidth || position.y < 0) return std::nullopt;
    const auto index = std::size_t(position.y) * std::size_t(textureWidth) + std::size_t(position.x);
    if (index >= texture.size()) return std::nullopt;
    return texture[index];
}

Pixels FindPixelsPositions(TexturePixels texture, std::span<const Vector3> worldSpacePolygon,
                           engine::Color32 targetPixelColor, const engine::Drawable& renderer, int textureWidth,
                           int textureHeight) {
    const auto polygon = ConvertPolygonToTextureSpace(worldSpacePolygon, renderer, textureWidth, textureHeight);
    Pixels found;
    ForEachPixelInside(polygon, textureWidth, textureHeight, [&](Vector2Int pixel) {
        const auto color = PixelAt(texture, pixel, textureWidth);
        if (color && ColorExtensions::AreColorsMatch(*color, targetPixelColor)) found.insert(pixel);
    });
    return found;
}

Pixels FindPixelsPositions(std::span<const Vector3> worldSpacePolygon, const engine::Drawable& renderer,
                           int textureWidth, int textureHeight) {
    const auto inside = PixelsInside(worldSpacePolygon, renderer, textureWidth, textureHeight);
    return {inside.begin(), inside.end()};
}

std::vector<Vector2Int> FindPixelsPositionsArray(std::span<const Vector3> worldSpacePolygon,
                                                 const engine::Drawable& renderer, int textureWidth,
                                                 int textureHeight) {
    return PixelsInside(worldSpacePolygon, renderer, textureWidth, textureHeight);
}

std::vector<Vector2Int> FindPixelsPositionsArray(std::span<const Vector2> worldSpacePolygon,
                                                 const engine::Drawable& renderer, int textureWidth,
                                                 int textureHeight) {
    return PixelsInside(worldSpacePolygon, renderer, textureWidth, textureHeight);
}

std::vector<Vector2Int> ConvertPolygonToTextureSpace(std::span<const Vector3> worldSpacePolygon,
                                                     const engine::Drawable& renderer, int textureWidth,
                                                     int textureHeight) {
    std::vector<Vector2Int> pixels;
    pixels.reserve(worldSpacePolygon.size());
    for (const auto point : worldSpacePolygon) {
        pixels.push_back(DrawExtensions::WorldToPixel(point, renderer, textureWidth, textureHeight));
    }
    return pixels;
}

std::vector<Vector2Int> ConvertPolygonToTextureSpace(std::span<const Vector2> worldSpacePolygon,
                                                     const engine::Drawable& renderer, int textureWidth,
                                                     int textureHeight) {
    std::vector<Vector2Int> pixels;
    pixels.reserve(worldSpacePolygon.size());
    for (const auto point : worldSpacePolygon) {
        pixels.push_back(DrawExtensions::World2ToPixel(point, renderer, textureWidth, textureHeight));
    }
    return pixels;
}

std::vector<Vector2> ConvertPolygonToUVSpace(std::span<const Vector2> worldSpacePolygon,
                                             const engine::Drawable& renderer) {
    std::vector<Vector2> uvs;
    uvs.reserve(worldSpacePolygon.size());
    for (const auto point : worldSpacePolygon) uvs.push_back(DrawExtensions::World2ToUV(point, renderer));
    return uvs;
}

// Each step searches the neighbours clockwise, beginning two steps counter-clockwise of the way it came, so the walk
// keeps the shape on its right and the outside on its left.
std::vector<Vector2Int> FindOutlinePixelsInOrder(const Pixels& pixels, float simplifyTolerance) {
    if (pixels.empty()) return {};

    const auto start = *std::ranges::min_element(
        pixels, [](Vector2Int a, Vector2Int b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    std::vector<Vector2Int> outline{start};
    auto current = start;
    int lastDirection = 2;

    for (;;) {
        const int first = (lastDirection + 6) % 8;
        std::optional<int> direction;
        for (int i = 0; i < 8 && !direction; ++i) {
            if (pixels.contains(current + Directions[(first + i) % 8])) direction = (first + i) % 8;
        }
        if (!direction) return outline;

        const auto next = current + Directions[*direction];
        const auto count = outline.size();
        const bool isCorner = count < 2 || AngleBetween(next - outline[count - 1],
                                                        outline[count - 1] - outline[count - 2]) > simplifyTolerance;
        if (isCorner) {
            outline.push_back(next);
        } else {
            outline.back() = next;
        }
        lastDirection = *direction;

        // Back at the start, the walk has been round. With a tolerance that lets no turn count as a corner, the
        // outline is then only the start, closed on itself.
        if (next == start) return outline;
        current = next;
    }
}

}  // namespace PixelExtensions
