/*
 * Turns a path of world points into a strip of flat quads that face the camera. A subclass
 * supplies the path through SetPoints, which also marks the bounds as stale. Submit measures the
 * whole path before cutting it up, since width and colour depend on how far along it a quad lies.
 */
#include "engine/render/RibbonRenderer.h"

#include "engine/render/RenderQueue.h"

namespace engine {
namespace {

/// A quad has one colour, so a ribbon is cut into at least this many to show its gradient.
constexpr int GradientSteps = 48;

}  // namespace

void RibbonRenderer::SetPoints(std::vector<Vector3> newPoints) {
    points = std::move(newPoints);
    InvalidateBounds();
}

Bounds RibbonRenderer::WorldBounds() const {
    if (points.empty()) return {};

    Bounds bounds{points[0], points[0]};
    for (const auto point : points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    const float reach = std::max(startWidth, endWidth) / 2;
    return {bounds.min - reach, bounds.max + reach};
}

void RibbonRenderer::Submit(RenderQueue& queue) const {
    float total = 0;
    for (std::size_t i = 1; i < points.size(); ++i) total += glm::distance(points[i - 1], points[i]);
    // No points, a single one, or points that all coincide give 0, which would be the divisor
    // below.
    if (total <= 0) return;

    // Takes the direction from both neighbours, so that two segments meet at a joint with the same
    // edge; an end point stands in for its missing neighbour.
    const auto sideAt = [&](std::size_t i) {
        const auto along = points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1];
        return Normalized(glm::cross(points[i] - queue.GetView().position, along));
    };

    float start = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float share = glm::distance(points[i - 1], points[i]) / total;
        const auto edge = [&](float t, float sign) {
            const float width = Lerp(startWidth, endWidth, start + share * t);
            return Lerp(points[i - 1], points[i], t) + Lerp(sideAt(i - 1), sideAt(i), t) * (sign * width / 2);
        };

        // A quarter of the length gets 12 quads and a hundredth still gets 1; a segment without
        // length gets none.
        const int steps = static_cast<int>(std::ceil(share * GradientSteps));
        for (int step = 0; step < steps; ++step) {
            const float from = float(step) / steps, to = float(step + 1) / steps;
            queue.AddQuad({.corners = {edge(from, -1), edge(from, 1), edge(to, 1), edge(to, -1)},
                           .color = colorGradient.Evaluate(start + share * (from + to) / 2)},
                          QuadLayer::Effects);
        }
        start += share;
    }
}

}  // namespace engine
