// The drawables of the scene, with their bounds packed tight so that thousands can be culled at little cost.
#pragma once

#include <array>
#include <vector>

#include "engine/render/Drawable.h"

namespace engine {

/// The space that a camera sees.
class Frustum {
public:
    explicit Frustum(const Matrix& viewProjection);

    bool Touches(Vector3 center, float radius) const;

private:
    std::array<Vector4, 6> planes;
};

class DrawableSet {
public:
    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);
    void Invalidate(const Drawable& drawable) { entries[drawable.listIndex].radius = Stale; }

    /// Replaces the contents of `visible`. Bounds are worked out here, so a run that never draws pays for none.
    void Cull(const Frustum& frustum, std::vector<const Drawable*>& visible);

private:
    static constexpr float Stale = -1;

    struct Entry {
        Drawable* drawable = nullptr;
        Vector3 center;
        float radius = Stale;
    };

    std::vector<Entry> entries;
};

}  // namespace engine
