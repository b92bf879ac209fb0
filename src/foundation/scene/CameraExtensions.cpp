/*
 * Turns pointer positions into rays and meets them with planes, and measures what a camera sees.
 * The camera does the projecting; the plane functions share one signed distance along the ray and
 * differ in how they treat a plane that is not ahead.
 */
#include "foundation/scene/CameraExtensions.h"

#include "engine/Input.h"
#include "engine/render/Camera.h"
#include "foundation/math/MathExtensions.h"

namespace CameraExtensions {
namespace {

/// Negative for a plane behind the ray, and 0 for one that it never meets.
float DistanceTo(const engine::Plane& plane, const engine::Ray& ray) {
    // Points on the plane satisfy dot(point, normal) + distance = 0. A ray from height 5 straight
    // down to the plane y = 0 has approach -1, which gives -5 / -1 = 5.
    const float approach = glm::dot(ray.direction, plane.normal);
    if (MathExtensions::Approximately(approach, 0)) return 0;
    return -(glm::dot(ray.origin, plane.normal) + plane.distance) / approach;
}

}  // namespace

bool IsVisibleIn(const engine::Camera& camera, Vector3 point, float offset) {
    const Vector3 viewport = camera.WorldToViewportPoint(point);
    // The depth test comes first because a point behind the camera can still project into the
    // rectangle. An offset of 0.1 accepts -0.1 to 1.1 on both axes.
    return viewport.z >= 0 && engine::Rectangle{Vector2(-offset), Vector2(1 + offset)}.Contains(viewport);
}

float CameraWidthInWorldSpace(const engine::Camera& camera, float cameraPositionZ) {
    // The distance from that z to the plane z = 0; the width is then measured along the world's x
    // axis alone.
    const float distance = std::abs(cameraPositionZ);
    return camera.ViewportToWorldPoint({1, 1, distance}).x - camera.ViewportToWorldPoint({0, 0, distance}).x;
}

Vector2 GetCameraPlane(const engine::Camera& camera, float depth) {
    return camera.ViewSizeAt(std::abs(camera.Object().Position().z - depth));
}

Vector3 GetScreenToWorldPoint(const engine::Camera& camera, Vector3 position) {
    return camera.ScreenToWorldPoint(position);
}

Vector3 GetWorldToScreenPoint(const engine::Camera& camera, Vector3 position) {
    return camera.WorldToScreenPoint(position);
}

engine::Ray GetScreenPointerRay(const engine::Camera& camera, Vector2 pointerPosition) {
    return camera.ScreenPointToRay(pointerPosition);
}

engine::Ray GetScreenCenterRay(const engine::Camera& camera) {
    return camera.ViewportPointToRay({0.5f, 0.5f});
}

std::optional<Vector3> PointerRayAndPlaneIntersection(const engine::Camera& camera, Vector3 planeNormal,
                                                      Vector3 planePoint) {
    const Vector3 normal = engine::Normalized(planeNormal);
    const auto ray = camera.ScreenPointToRay(engine::Input::MousePosition());
    // The plane's distance is the negated dot product, so that `planePoint` satisfies the plane
    // equation.
    const float distance = DistanceTo({normal, -glm::dot(normal, planePoint)}, ray);
    // Strictly above 0, because 0 also stands for a ray parallel to the plane.
    return distance > 0 ? std::optional(ray.PointAt(distance)) : std::nullopt;
}

Vector3 GetPlanePoint(const engine::Camera& camera, const engine::Plane& plane, Vector2 pointerPosition) {
    const auto ray = camera.ScreenPointToRay(pointerPosition);
    const float distance = DistanceTo(plane, ray);
    // A distance of -3 gives the point 3 ahead, while -0.5 gives the zero vector, which a caller
    // cannot tell from a hit at the origin.
    return distance > 0 || distance < -1 ? ray.PointAt(std::abs(distance)) : Vector3();
}

Vector3 GetGroundPlanePoint(const engine::Camera& camera, Vector2 pointerPosition) {
    return GetPlanePoint(camera, {}, pointerPosition);
}

}  // namespace CameraExtensions
