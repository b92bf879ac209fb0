// Turns a drag into a floating joystick, in the main camera's own space.
#pragma once

#include "level/input/InputController.h"

class InputJoyStick : public Component {
public:
    static inline Ref<InputJoyStick> Instance;

    float radius = 0;
    /// The depth at which the pointer is taken into the camera's space.
    float camZ = 0;
    /// Otherwise the base follows a finger that goes beyond the radius.
    bool fixedInitialPosition = false;
    /// Negative for none.
    float smoothness = -1;

    void Describe(engine::Fields& fields);

    /// The drag's direction, with length 1 at the radius.
    Vector2 GetAxis() const;
    /// Of the press, from 0 to 1 across the screen.
    Vector2 StartPosition() const { return startPosition; }
    Vector3 StartCamLocalPosition() const { return startCamLocalPosition; }
    Vector3 DragLocalCamDirection() const { return dragLocalCamDirection; }

    static constexpr auto& ScreenToLocalCamPos = InputController::ScreenToLocalCameraPosition;

private:
    void OnWake() override { Instance = *this; }
    void OnUpdate() override;
    void Drag();
    Vector3 PointerPoint() const;

    Vector2 startPosition;
    Vector3 startCamLocalPosition;
    Vector3 dragLocalCamDirection;
    Vector3 targetDragLocalCamDirection;
};
