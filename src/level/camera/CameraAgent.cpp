/*
 * Each late update eases the object toward the target plus an offset, then pulls it back along its
 * own view. The ray and plane queries pass the camera and, where needed, the pointer's position on
 * to CameraExtensions. Waking stores the local pose that ResetCamera restores.
 */
#include "level/camera/CameraAgent.h"

#include "foundation/scene/CameraExtensions.h"
#include "level/input/InputController.h"

namespace {

// Compared with a squared length, which spares a square root; it amounts to about 0.32 units.
constexpr float OnTargetSquaredDistance = 0.1f;

}  // namespace

void CameraAgent::OnWake() {
    camera = Object().Get<engine::Camera>();
    initialPosition = Object().LocalPosition();
    initialRotation = Object().LocalRotation();
    Activate();
    // Writes through the camera reference, so it has to come after the lookup above.
    SetCameraDepthTextureMode();
}

void CameraAgent::OnLateUpdate() {
    if (!isActive || !target) return;

    // At the default 0.01, a wanted distance of 10 gives 0.1 after the first frame and 0.199 after
    // the second.
    currentDistance = engine::Lerp(currentDistance, distance, distanceSmoothness);
    Object().SetPosition(engine::Lerp(Object().Position(), Goal(), smoothness) - Object().Forward() * currentDistance);
}

engine::Ray CameraAgent::GetScreenPointerRay() const {
    return CameraExtensions::GetScreenPointerRay(*camera, InputController::Instance->PointerPosition());
}

engine::Ray CameraAgent::GetScreenCenterRay() const {
    return CameraExtensions::GetScreenCenterRay(*camera);
}

Vector3 CameraAgent::GetPlanePoint(const engine::Plane& plane) const {
    return CameraExtensions::GetPlanePoint(*camera, plane, InputController::Instance->PointerPosition());
}

bool CameraAgent::IsOnTarget() const {
    return target &&
           engine::SquaredLength(target->Position() + positionOffset - Object().Position()) < OnTargetSquaredDistance;
}

void CameraAgent::FollowNow() {
    // Skips both the easing and the pull-back, and works while the agent is inactive too.
    if (target) Object().SetPosition(Goal());
}

void CameraAgent::ResetCamera() {
    Object().SetLocalPosition(initialPosition);
    Object().SetLocalRotation(initialRotation);
}

// Reads the target unchecked, so callers test it first. A frozen axis takes the object's own
// coordinate, which leaves the easing nothing to cover there.
Vector3 CameraAgent::Goal() const {
    Vector3 goal = target->Position() + positionOffset;
    if (freezeX) goal.x = Object().Position().x;
    if (freezeY) goal.y = Object().Position().y;
    return goal;
}
