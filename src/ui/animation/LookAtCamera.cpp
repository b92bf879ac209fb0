/*
 * Subtracts its own position from the camera's, giving the direction towards it.
 */
#include "ui/animation/LookAtCamera.h"

#include "engine/render/Camera.h"

void LookAtCamera::OnUpdate() {
    Object().SetRotation(engine::LookRotation(engine::Camera::Main().Object().Position() - Object().Position()));
}
