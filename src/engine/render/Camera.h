// The eye on the scene, looking along its object's z. Viewport points run from 0 to 1 and screen points are pixels,
// both from the bottom left; their z is the distance in front of the camera, in world units.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

enum class DepthTextureMode { None, Depth, DepthNormals };

class Camera : public Component {
public:
    /// On screens taller than this the camera keeps the width that it has here.
    static constexpr float ReferenceAspect = 9.0f / 16;

    /// The scene's first camera, awake or not. Throws when there is none.
    static Camera& Main();
    static Camera* FindMain();

    Camera();

    /// Vertical, in degrees, at the reference aspect.
    float fieldOfView = 45;
    float nearClip = 0.3f;
    float farClip = 300;
    /// The colour of the sky overhead.
    Color backgroundColor = Color::Hex(0x4FB7FF);
    /// Kept for effects that read the scene's depth; none of the renderer's own does.
    DepthTextureMode depthTextureMode = DepthTextureMode::None;

    /// Width over height.
    float Aspect() const;
    /// Vertical, in degrees, on this screen.
    float FieldOfView() const;
    /// The width and height of what is in view at this distance.
    Vector2 ViewSizeAt(float distance) const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    /// Rays start on the near plane and have unit length.
    Ray ViewportPointToRay(Vector2 viewport) const;
    Ray ScreenPointToRay(Vector2 screen) const;

    Matrix ViewMatrix() const;
    Matrix ProjectionMatrix() const;
};

}  // namespace engine
