/*
 * Draws a column as a stream of half spheres that flow along a path in the object's space. Nothing
 * is simulated: Submit derives each bubble's number from the clock, and the number seeds its size,
 * offset and shade. The bubbles are placed in local space, then moved to the world, culled one by
 * one and turned toward the eye.
 */
#include "engine/render/TubeRenderer.h"

#include "engine/Time.h"
#include "engine/math/Random.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderQueue.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// All in radii of the tube.
constexpr float Spacing = 0.62f;
constexpr float Scatter = 0.5f;
constexpr float SmallestBubble = 0.68f;
constexpr float LargestBubble = 1.08f;

/// The half of a unit sphere that faces -z: a bubble is always turned toward the eye, and needs no back.
const Mesh& Bubble() {
    static const auto dome = Mesh::Build([](MeshBuilder& mesh) {
        // uv.x runs round the rim and uv.y climbs from the rim to the pole at -z.
        mesh.Surface({14, 3}, [](Vector2 uv) {
            const float around = 2 * Pi * uv.x, up = Pi / 2 * uv.y;
            return Vector3(std::cos(around) * std::cos(up), std::sin(around) * std::cos(up), -std::sin(up));
        });
    });
    return *dome;
}

// The z column points away from the eye, which brings the dome's -z side to the front.
Matrix FacingEye(Vector3 center, float radius, const View& view) {
    const auto forward = Normalized(center - view.position);
    const auto right = Normalized(glm::cross(view.up, forward));
    return {Vector4(right * radius, 0), Vector4(glm::cross(forward, right) * radius, 0), Vector4(forward * radius, 0),
            Vector4(center, 1)};
}

}  // namespace

void TubeRenderer::SetPoints(const std::vector<Vector3>& newPoints) {
    points = newPoints;
    InvalidateBounds();
}

Bounds TubeRenderer::LocalBounds() const {
    if (points.empty()) return {};

    Bounds bounds{points[0], points[0]};
    for (const auto point : points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    // The centre can lie 0.5 radii off the path and the bubble reach 1.08 further, so a radius of
    // 0.5 needs 0.79 for a bubbliness up to 1.
    const float reach = radius * (LargestBubble + Scatter);
    return {bounds.min - reach, bounds.max + reach};
}

void TubeRenderer::Submit(RenderQueue& queue) const {
    // A radius of 0 would make the spacing 0, by which the flow is divided and the loop advances.
    if (radius <= 0) return;

    const auto& view = queue.GetView();
    const float scale = Object().WorldScale().x;
    const float spacing = radius * Spacing;

    // A bubble keeps its number, and with it its size and place, as it flows along.
    const double flow = Time::Now() * flowSpeed / spacing;
    // Numbers fall along the path. Leaving the instance's part aside, at a flow of 4.9 bubble 4
    // lies 0.9 spacings in; at 5.1 it lies 1.1 in, and bubble 5 has entered behind it.
    auto number = InstanceId() * 7919 + static_cast<std::int64_t>(std::floor(flow));
    float distance = static_cast<float>(flow - std::floor(flow)) * spacing;

    for (std::size_t i = 1; i < points.size(); ++i) {
        const float length = glm::distance(points[i - 1], points[i]);
        for (; distance < length; distance += spacing) {
            // The number is used up before the culling below, so a bubble out of view does not
            // change the ones after it.
            RandomStream random(static_cast<std::uint64_t>(number--));
            const float size = radius * Lerp(1.0f, random.Range(SmallestBubble, LargestBubble), bubbliness);
            // Squashed before it is normalised, so the offsets favour x but all have the same
            // length.
            const auto aside = Normalized(random.InsideUnitSphere() * Vector3(1, 0.3f, 0.6f));
            const auto local =
                Lerp(points[i - 1], points[i], distance / length) + aside * (radius * Scatter * bubbliness);
            const auto center = Object().ToWorldPoint(local);
            if (!view.frustum.Touches(center, size * scale)) continue;

            const float shade = 1 + random.Range(-0.03f, 0.08f) * bubbliness;
            queue.AddMesh(Bubble(), Materials(), FacingEye(center, size * scale, view),
                          tint * Color{shade, shade, shade, 1});
        }
        // What is left over carries into the next segment, so the spacing stays even across
        // corners: with 0.31 between bubbles, one due at 1.03 on a segment of length 1 starts the
        // next at 0.03.
        distance -= length;
    }
}

}  // namespace engine
