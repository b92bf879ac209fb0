/*
 * Converts between world, viewport and screen points, and builds the matrices for drawing. Both
 * the conversions and the projection get their extent from ViewSizeAt, so they agree on every
 * screen shape. Screen conversions go through viewport points.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

Vector3 PixelsPerViewport() {
    // At least one pixel, so that an empty window does not cause a division by zero. The 1 lets z,
    // a distance, pass unchanged.
    return {glm::max(Input::ScreenSize(), 1.0f), 1};
}

}  // namespace

Camera& Camera::Main() {
    if (auto* camera = FindMain()) return *camera;
    throw std::logic_error("The scene has no camera");
}

Camera* Camera::FindMain() {
    return RenderSystem::Exists() ? RenderSystem::Current().mainCamera.Get() : nullptr;
}

Camera::Camera() {
    if (!FindMain()) RenderSystem::Current().mainCamera = this;
}

float Camera::Aspect() const {
    const auto screen = PixelsPerViewport();
    return screen.x / screen.y;
}

float Camera::FieldOfView() const {
    return glm::degrees(2 * std::atan(ViewSizeAt(1).y / 2));
}

Vector2 Camera::ViewSizeAt(float distance) const {
    const float aspect = Aspect();
    const float height =
        2 * distance * std::tan(glm::radians(fieldOfView) / 2) * std::max(ReferenceAspect / aspect, 1.0f);
    return {height * aspect, height};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    // The conjugate undoes the rotation only because rotations have unit length.
    const auto local = glm::conjugate(Object().Rotation()) * (world - Object().Position());
    if (local.z == 0) return {};
    // Behind the camera z is negative and so is the view size, which mirrors x and y; check the
    // sign of z before using them.
    return {Vector2(local) / ViewSizeAt(local.z) + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector3 local((Vector2(viewport) - 0.5f) * ViewSizeAt(viewport.z), viewport.z);
    return Object().Position() + Object().Rotation() * local;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    return screen / PixelsPerViewport();
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return viewport * PixelsPerViewport();
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
    // Still has a forward part of exactly 1, so that nearClip times it ends on the near plane even
    // at the edges of the view. It is normalised only afterwards.
    const auto direction = Object().Rotation() * Vector3((viewport - 0.5f) * ViewSizeAt(1), 1);
    return {Object().Position() + direction * nearClip, glm::normalize(direction)};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint({screen, 0}));
}

Matrix Camera::ViewMatrix() const {
    // The translation applies first: the world is moved to the camera, then turned.
    return glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
}

Matrix Camera::ProjectionMatrix() const {
    return glm::perspectiveLH_NO(glm::radians(FieldOfView()), Aspect(), nearClip, farClip);
}

}  // namespace engine
