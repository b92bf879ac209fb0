/*
 * Gathers one frame's meshes, quads, shadow casters and floors, and turns casters into shadow
 * quads. Begin must come first, because AddMesh measures depth with the view it sets, and End
 * last, because a floor may be added after the casters above it. The mesh draws hold plain
 * pointers, so meshes and materials must outlive the use of the queue.
 */
#include "engine/render/RenderQueue.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

const Material PlainMaterial;

/// A shadow has faded away when its caster is this far above the floor.
constexpr float ShadowReach = 6;
constexpr float ShadowSpread = 1.45f;
/// Keeps a shadow clear of its floor in the depth buffer.
constexpr float ShadowLift = 0.02f;

Vector2 OnGround(Vector3 point) {
    return {point.x, point.z};
}

Rectangle Footprint(const Bounds& bounds) {
    return {OnGround(bounds.min), OnGround(bounds.max)};
}

}  // namespace

View::View(const Matrix& view, const Matrix& projection)
    : view(view), projection(projection), viewProjection(projection * view), frustum(viewProjection) {
    // The inverse view matrix holds the eye's axes and position in its columns. Its third axis is
    // taken as forward, so Depth grows away from the eye.
    const auto eye = glm::inverse(view);
    right = eye[0];
    up = eye[1];
    forward = eye[2];
    position = eye[3];
}

Quad QuadAround(Vector3 center, Vector3 halfWidth, Vector3 halfHeight, const Sprite* sprite, Color color) {
    // Corners 0 and 2 are opposite; End relies on this to find a quad's middle.
    return {.corners = {center - halfWidth - halfHeight, center - halfWidth + halfHeight,
                        center + halfWidth + halfHeight, center + halfWidth - halfHeight},
            .sprite = sprite,
            .color = color};
}

void RenderQueue::Begin(const View& newView) {
    view = newView;
    meshes.clear();
    for (auto& layer : quads) layer.clear();
    casters.clear();
    floors.clear();
}

void RenderQueue::AddMesh(const Mesh& mesh, std::span<const MaterialPtr> materials, const Matrix& matrix, Color tint) {
    const auto& slots = mesh.Data().slots;
    // Measured once at the middle of the mesh, so all its slots share one depth.
    const float depth = view.Depth(matrix * Vector4(mesh.GetBounds().Center(), 1));
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        // With 2 materials, slots 2 and 3 take material 1. The check for an empty list keeps
        // size() - 1 from wrapping round.
        const Material* material = materials.empty() ? nullptr : materials[std::min(slot, materials.size() - 1)].get();
        if (!material) material = &PlainMaterial;

        const auto color = material->color * tint;
        if (slots[slot].empty() || color.a <= 0) continue;
        meshes.push_back({&mesh, static_cast<int>(slot), material, matrix, color, depth});
    }
}

void RenderQueue::End(Color shadowColor) {
    for (const auto& caster : casters) {
        const Bounds* nearest = nullptr;
        for (const auto& floor : floors) {
            const bool isBelow =
                floor.max.y <= caster.Center().y && Footprint(floor).Contains(OnGround(caster.Center()));
            // The highest floor at or below the caster's centre wins: with floors at 0 and 3 and a
            // centre at 2, it is the one at 0.
            if (isBelow && (!nearest || floor.max.y > nearest->max.y)) nearest = &floor;
        }
        if (nearest) AddShadow(caster, *nearest, shadowColor);
    }

    // Farthest first, so that nearer surfaces blend over them. Equal depths keep the order in
    // which they were added.
    std::ranges::stable_sort(quads[static_cast<int>(QuadLayer::Surfaces)], std::greater(), [this](const Quad& quad) {
        return view.Depth((quad.corners[0] + quad.corners[2]) / 2.0f);
    });
}

void RenderQueue::AddShadow(const Bounds& caster, const Bounds& floor, Color color) {
    static const auto blob = Sprite::Named("engine/shadow");

    // A gap of 3 gives 0.5. A caster that dips into the floor has a negative gap, which clamps to
    // full strength.
    const float fade = 1 - Clamp01((caster.min.y - floor.max.y) / ShadowReach);
    const float radius = std::max(caster.Extents().x, caster.Extents().z) * ShadowSpread;
    if (fade <= 0 || radius <= 0) return;

    const auto center = OnGround(caster.Center());
    // Clipped to the floor, so that no shadow hangs over its edge. End has checked that the centre
    // lies on the floor, so min cannot pass max.
    const auto min = glm::max(center - radius, Footprint(floor).min);
    const auto max = glm::min(center + radius, Footprint(floor).max);
    const float y = floor.max.y + ShadowLift;

    Quad quad{.corners = {{{min.x, y, min.y}, {min.x, y, max.y}, {max.x, y, max.y}, {max.x, y, min.y}}},
              .sprite = blob.get(),
              .color = color.WithAlpha(color.a * fade)};
    // The picture is cropped like the quad, not squeezed: with centre 0, radius 2 and a floor that
    // starts at -1, u starts at -1 / 4 + 0.5 = 0.25.
    quad.SetUvs({(min - center) / (2 * radius) + 0.5f, (max - center) / (2 * radius) + 0.5f});
    AddQuad(quad, QuadLayer::Shadows);
}

}  // namespace engine
