/*
 * Turns the pointer's movement between held frames into a smoothed axis in the camera's space,
 * which a release sets back to zero.
 */
#include "level/input/InputSlider.h"

#include "engine/data/Fields.h"
#include "level/camera/CameraController.h"

void InputSlider::Describe(engine::Fields& fields) {
    fields("speed", speed);
    fields("smoothness", smoothness);
    fields("camZ", camZ);
}

void InputSlider::OnUpdate() {
    const auto& input = *InputController::Instance;
    if (input.GetPointerDown()) {
        lastPosition = PointerPoint();
    } else if (input.GetPointerHeld()) {
        const Vector3 point = PointerPoint();
        // Smoothness is a share per frame, not per second: at 0.25 the axis covers a quarter of
        // the way to the new movement.
        axis = engine::Lerp(axis, (point - lastPosition) * speed, smoothness);
        lastPosition = point;
    } else if (input.GetPointerUp()) {
        axis = lastPosition = {};
    }
}

Vector3 InputSlider::PointerPoint() const {
    return ScreenToLocalCamPos(InputController::Instance->PointerPosition(), camZ,
                               CameraController::Instance->Camera().Camera());
}
