// Turns a drag into a smoothed movement per frame, in the main camera's own space.
#pragma once

#include "level/input/InputController.h"

class InputSlider : public Component {
public:
    static inline Ref<InputSlider> Instance;

    float speed = 3;
    /// The share of the remaining change taken each frame.
    float smoothness = 0.25f;
    /// The depth at which the pointer is taken into the camera's space.
    float camZ = 5;

    void Describe(engine::Fields& fields);

    Vector3 Axis() const { return axis; }
    float Speed() const { return speed; }
    /// Only stored, for whoever reads the slider.
    bool IsActive() const { return isActive; }
    void SetActive(bool active) { isActive = active; }

    static constexpr auto& ScreenToLocalCamPos = InputController::ScreenToLocalCameraPosition;

private:
    void OnWake() override { Instance = *this; }
    void OnUpdate() override;
    Vector3 PointerPoint() const;

    Vector3 lastPosition;
    Vector3 axis;
    bool isActive = false;
};
