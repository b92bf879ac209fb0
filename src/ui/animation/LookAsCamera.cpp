/*
 * Copies the camera's forward direction each update, ignoring where the camera stands.
 */
#include "ui/animation/LookAsCamera.h"

#include "engine/render/Camera.h"

void LookAsCamera::OnUpdate() {
    Object().SetRotation(engine::LookRotation(engine::Camera::Main().Object().Forward()));
}
