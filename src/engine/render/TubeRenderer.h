// A column through a list of points, made of overlapping bubbles. It is its object's mesh renderer, and takes its
// colour from the first material.
#pragma once

#include "engine/render/MeshRenderer.h"

namespace engine {

class TubeRenderer : public MeshRenderer {
public:
    float radius = 0.5f;
    /// 0 is a smooth hose; at 1 the bubbles differ widely in size and place.
    float bubbliness = 1;
    /// Units per second of game time at which the bubbles travel toward the last point.
    float flowSpeed = 3;

    /// In the object's local space.
    const std::vector<Vector3>& Points() const { return points; }
    void SetPoints(const std::vector<Vector3>& newPoints);

    Bounds LocalBounds() const override;
    void Submit(RenderQueue& queue) const override;

private:
    std::vector<Vector3> points;
};

}  // namespace engine
