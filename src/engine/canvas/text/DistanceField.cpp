/*
 * Builds the field in two passes: Approach finds how far each texel is from the nearest edge, and
 * WindingSteps tells which texels lie inside. DistanceFieldOf joins them into one byte per texel,
 * higher toward the inside.
 */
#include "engine/canvas/text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float EdgeLevel = 128;

/// Lowers the squared distances of the texels within `spread` of the edge.
void Approach(const Edge& edge, Vector2Int size, float spread, std::vector<float>& squaredDistances) {
    // Only texels near the edge are visited; the rest keep the squared spread that they started
    // with.
    const Vector2Int min = glm::max(Vector2Int(glm::min(edge.from, edge.to) - spread), 0);
    const Vector2Int max = glm::min(Vector2Int(glm::max(edge.from, edge.to) + spread), size - 1);
    const Vector2 along = edge.to - edge.from;
    // The lower bound makes an edge of no length act as a point instead of dividing by zero.
    const Vector2 share = along / std::max(SquaredLength(along), 1e-12f);

    for (int y = min.y; y <= max.y; ++y) {
        for (int x = min.x; x <= max.x; ++x) {
            const Vector2 offset{float(x) + 0.5f - edge.from.x, float(y) + 0.5f - edge.from.y};
            const float t = Clamp01(offset.x * share.x + offset.y * share.y);
            const float dx = offset.x - along.x * t;
            const float dy = offset.y - along.y * t;
            float& nearest = squaredDistances[y * size.x + x];
            nearest = std::min(nearest, dx * dx + dy * dy);
        }
    }
}

/// For each texel of a row, how the winding number changes on the way to it from the texel on its left.
std::vector<int> WindingSteps(std::span<const Edge> edges, int row, int width) {
    const float y = float(row) + 0.5f;
    std::vector<int> steps(width + 1);
    for (const auto& [from, to] : edges) {
        // Counting an end on the line as below it makes a loop that passes through a corner there
        // cross once, and skips level edges.
        if ((from.y <= y) == (to.y <= y)) continue;
        const float x = std::lerp(from.x, to.x, (y - from.y) / (to.y - from.y));
        // A crossing at 3.4 counts from texel 3, whose centre is at 3.5, and one at 3.6 from texel
        // 4. Crossings left of the field still count, at 0; those beyond its right go to the spare
        // last slot.
        steps[std::clamp(static_cast<int>(std::lround(x)), 0, width)] += to.y > from.y ? 1 : -1;
    }
    return steps;
}

}  // namespace

std::vector<std::uint8_t> DistanceFieldOf(std::span<const Edge> edges, Vector2Int size, float spread) {
    std::vector<float> squaredDistances(std::size_t(size.x) * size.y, spread * spread);
    for (const auto& edge : edges) Approach(edge, size, spread, squaredDistances);

    std::vector<std::uint8_t> texels(squaredDistances.size());
    for (int y = 0; y < size.y; ++y) {
        const auto steps = WindingSteps(edges, y, size.x);
        for (int x = 0, winding = 0; x < size.x; ++x) {
            winding += steps[x];
            const float depth = std::sqrt(squaredDistances[y * size.x + x]) / spread * (winding != 0 ? 1 : -1);
            // With a spread of 8, a texel 2 inside the edge becomes 160 and one 2 outside becomes
            // 96.
            texels[y * size.x + x] = std::uint8_t(std::min(255.0f, EdgeLevel * (1 + depth) + 0.5f));
        }
    }
    return texels;
}

}  // namespace engine
