/*
 * Culls drawables by testing bounding spheres against the six planes of a camera's view. Add and
 * Remove keep each listIndex equal to the drawable's position in the packed entries, and Cull
 * refreshes stale spheres just before it tests them.
 */
#include "engine/render/DrawableSet.h"

namespace engine {

Frustum::Frustum(const Matrix& viewProjection) {
    const auto rows = glm::transpose(viewProjection);
    // Top and bottom come first: in a tall scene they reject nearly everything.
    planes = {rows[3] - rows[1], rows[3] + rows[1], rows[3] - rows[0],
              rows[3] + rows[0], rows[3] - rows[2], rows[3] + rows[2]};
    // Gives each plane a normal of length 1, so that Touches gets a true distance to compare with
    // the radius.
    for (auto& plane : planes) plane /= glm::length(Vector3(plane));
}

bool Frustum::Touches(Vector3 center, float radius) const {
    for (const auto& plane : planes) {
        if (plane.x * center.x + plane.y * center.y + plane.z * center.z + plane.w < -radius) return false;
    }
    return true;
}

void DrawableSet::Add(Drawable& drawable) {
    drawable.listIndex = static_cast<int>(entries.size());
    entries.push_back({&drawable});
}

void DrawableSet::Remove(Drawable& drawable) {
    // The last entry fills the gap, so order is not kept. If the drawable is itself last, this
    // rewrites its own index; marking it unlisted must therefore come at the end.
    entries.back().drawable->listIndex = drawable.listIndex;
    entries[drawable.listIndex] = entries.back();
    entries.pop_back();
    drawable.listIndex = Drawable::Unlisted;
}

void DrawableSet::Cull(const Frustum& frustum, std::vector<const Drawable*>& visible) {
    visible.clear();
    for (auto& entry : entries) {
        if (entry.radius == Stale) {
            const auto bounds = entry.drawable->WorldBounds();
            entry.center = bounds.Center();
            entry.radius = glm::length(bounds.Extents());
        }
        // Bounds without any extent are skipped here, so an empty drawable is not submitted.
        if (entry.radius > 0 && frustum.Touches(entry.center, entry.radius)) visible.push_back(entry.drawable);
    }
}

}  // namespace engine
