/*
 * Measures the held pointer against a base point set by the press. The flags of InputController
 * drive it: a hold sets the target drag, a release sets it to zero, and the drag that others read
 * follows that target each frame.
 */
#include "level/input/InputJoyStick.h"

#include "engine/data/Fields.h"
#include "foundation/math/MathExtensions.h"
#include "level/camera/CameraController.h"

void InputJoyStick::Describe(engine::Fields& fields) {
    fields("radius", radius);
    fields("camZ", camZ);
    fields("fixedInitialPosition", fixedInitialPosition);
    fields("smoothness", smoothness);
    fields.Require(radius > 0, "radius", "must be above 0");
}

Vector2 InputJoyStick::GetAxis() const {
    if (radius <= 0) return {};
    return engine::Normalized(Vector2(dragLocalCamDirection)) *
           MathExtensions::Remap(glm::length(dragLocalCamDirection), 0, radius, 0, 1);
}

void InputJoyStick::OnUpdate() {
    const auto& input = *InputController::Instance;
    if (input.GetPointerDown()) {
        startCamLocalPosition = PointerPoint();
        startPosition = input.PointerNormalizedPosition();
    } else if (input.GetPointerHeld()) {
        Drag();
    } else if (input.GetPointerUp()) {
        targetDragLocalCamDirection = {};
    }

    // At a smoothness of 5 and a frame of 0.02 seconds the drag covers a tenth of the way to its
    // target; at 0 it stays where it is.
    dragLocalCamDirection =
        smoothness < 0 ? targetDragLocalCamDirection
                       : engine::Lerp(dragLocalCamDirection, targetDragLocalCamDirection, Time::Delta() * smoothness);
}

void InputJoyStick::Drag() {
    targetDragLocalCamDirection = PointerPoint() - startCamLocalPosition;
    const float excess = glm::length(targetDragLocalCamDirection) - radius;
    if (!fixedInitialPosition && excess > 0) {
        // With a radius of 2 and a drag of 5 the base moves 3 toward the pointer, so the same
        // pointer place measures 2 on the next frame.
        startCamLocalPosition += engine::Normalized(targetDragLocalCamDirection) * excess;
    }
}

Vector3 InputJoyStick::PointerPoint() const {
    return ScreenToLocalCamPos(InputController::Instance->PointerPosition(), camZ,
                               CameraController::Instance->Camera().Camera());
}
