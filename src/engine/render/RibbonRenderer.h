// Base of lines and trails: an unlit band through points in the world, turned toward the camera.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Gradient.h"

namespace engine {

class RibbonRenderer : public Drawable {
public:
    /// From the ribbon's start to its end.
    Gradient colorGradient;
    float startWidth = 0.2f;
    float endWidth = 0.2f;

    /// In the world, from the start to the end.
    const std::vector<Vector3>& Points() const { return points; }

    Bounds WorldBounds() const override;
    void Submit(RenderQueue& queue) const override;

protected:
    void SetPoints(std::vector<Vector3> newPoints);

private:
    std::vector<Vector3> points;
};

}  // namespace engine
