/*
 * A press puts the ring and the knob under the pointer, and a release hides them. While the
 * pointer is held, fixed steps draw the knob toward the ring's position plus the stick's lean.
 */
#include "ui/widgets/JoystickUI.h"

#include "engine/render/Camera.h"
#include "level/input/InputJoyStick.h"

namespace {

/// The share of its way that the knob covers in one fixed step.
constexpr float KnobFollow = 0.25f;

}  // namespace

Vector3 JoystickUI::TouchPosition() const {
    const auto& camera = engine::Camera::Main();
    const Vector2 pointer = InputController::Instance->PointerPosition();
    // Goes from the screen to the camera's space at distance `z`, and from there to the world.
    return camera.Object().ToWorldPoint(InputController::ScreenToLocalCameraPosition(pointer, z, camera));
}

void JoystickUI::Show() {
    for (const auto& piece : {outline, point}) {
        piece->SetActive(true);
        piece->SetPosition(TouchPosition());
    }
}

void JoystickUI::Hide() {
    outline->SetActive(false);
    point->SetActive(false);
}

void JoystickUI::OnUpdate() {
    if (InputController::Instance->GetPointerDown()) {
        Show();
    } else if (InputController::Instance->GetPointerUp()) {
        Hide();
    }
}

void JoystickUI::OnFixedUpdate() {
    if (!InputController::Instance->GetPointerHeld()) return;

    Vector2 lean = InputJoyStick::Instance->GetAxis();
    // Keeps the knob within the ring: with a radius of 1, a lean of (3, 4) becomes (0.6, 0.8).
    if (glm::length(lean) > radius) lean = engine::Normalized(lean) * radius;
    // The ring's rotation lays the lean in the ring's own plane.
    const Vector3 target = outline->Position() + outline->Rotation() * Vector3(lean, 0);
    // Each step covers a share of what is left, so a distance of 1 shrinks to 0.75 and then to
    // about 0.56.
    point->SetPosition(engine::Lerp(point->Position(), target, KnobFollow));
}
