/*
 * Places canvases in the world and converts points between screen pixels, canvas units and an
 * object's own space. An on-screen canvas is fitted to the main camera's view and converts by
 * plain scaling around the screen's centre. A world canvas goes through the camera instead: a ray
 * into its plane one way, a projection the other. Both directions use DrawnMatrix, so that they
 * agree with a canvas that is turned to the camera.
 */
#include "engine/canvas/Canvas.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Input.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/CanvasWalk.h"
#include "engine/render/Camera.h"

namespace engine {

float Canvas::PixelsPerUnit() {
    // At least one pixel, so that the scale stays above zero and can be divided by.
    return std::max(1.0f, Input::ScreenSize().x) / ScreenWidth;
}

Vector2 Canvas::ScreenSizeInUnits() {
    return {ScreenWidth, Input::ScreenSize().y / PixelsPerUnit()};
}

void Canvas::OnEnable() {
    auto& system = CanvasSystem::Current();
    (IsOnScreen() ? system.screenCanvases : system.worldCanvases).emplace_back(*this);
    if (IsOnScreen()) FitScreen();
}

void Canvas::OnDisable() {
    auto& system = CanvasSystem::Current();
    // Looks in the list that IsOnScreen picks now, so its answer must be the same as in OnEnable.
    std::erase(IsOnScreen() ? system.screenCanvases : system.worldCanvases, Ref(*this));
}

void Canvas::FitScreen() {
    RectObject& rect = Rect();
    if (rect.Size() != ScreenSizeInUnits()) rect.SetSize(ScreenSizeInUnits());
    if (rect.LocalScale().x != WorldUnitsPerUnit) rect.SetLocalScale(WorldUnitsPerUnit);

    const Camera* camera = Camera::FindMain();
    if (!camera) return;
    const SceneObject& eye = camera->Object();
    // The distance at which the view is as wide as the canvas: if it is 2 wide at distance 1, a
    // canvas 10 wide goes to 10 / 2 = 5.
    const float distance = ScreenWidth * WorldUnitsPerUnit / camera->ViewSizeAt(1).x;
    const Vector3 position = eye.Position() + eye.Forward() * distance;
    if (rect.Position() != position) rect.SetPosition(position);
    if (rect.Rotation() != eye.Rotation()) rect.SetRotation(eye.Rotation());
}

Matrix Canvas::DrawnMatrix() const {
    const Camera* camera = facesCamera ? Camera::FindMain() : nullptr;
    if (!camera) return Object().WorldMatrix();

    // Keeps the canvas's own position and scale, and replaces its rotation with the camera's.
    const Matrix placed = glm::translate(Matrix(1), Object().Position());
    return glm::scale(placed * glm::mat4_cast(camera->Object().Rotation()), Object().WorldScale());
}

std::optional<Vector2> Canvas::ScreenToCanvas(Vector2 screenPoint) const {
    // On a 540 by 960 screen the pixel (270, 480) is the canvas's (0, 0).
    if (IsOnScreen()) return (screenPoint - Input::ScreenSize() / 2.0f) / PixelsPerUnit();

    const Camera* camera = Camera::FindMain();
    if (!camera) return std::nullopt;
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    const Matrix drawn = DrawnMatrix();
    // Solves origin + x * right + y * up = ray.origin + distance * ray.direction.
    const glm::mat3 axes{Vector3(drawn[0]), Vector3(drawn[1]), -ray.direction};
    // There is no single solution when the ray runs along the canvas or the canvas is scaled to
    // nothing.
    if (std::abs(glm::determinant(axes)) < 1e-12f) return std::nullopt;
    const Vector3 solution = glm::inverse(axes) * (ray.origin - Vector3(drawn[3]));
    // The third part is the distance along the ray; a canvas behind its origin is not hit.
    return solution.z > 0 ? std::optional(Vector2(solution)) : std::nullopt;
}

std::optional<Vector2> Canvas::ScreenToLocal(const SceneObject& object, Vector2 screenPoint) const {
    const auto point = ScreenToCanvas(screenPoint);
    return point ? InversePoint(MatrixToCanvas(object, *this), *point) : std::nullopt;
}

Vector2 Canvas::LocalToScreen(const SceneObject& object, Vector2 localPoint) const {
    const Vector4 point = MatrixToCanvas(object, *this) * Vector4(localPoint, 0, 1);
    if (IsOnScreen()) return Vector2(point) * PixelsPerUnit() + Input::ScreenSize() / 2.0f;
    return Camera::Main().WorldToScreenPoint(DrawnMatrix() * point);
}

}  // namespace engine
