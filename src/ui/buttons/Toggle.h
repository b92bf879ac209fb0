// An ON/OFF switch. Its handle is built at the OFF position; its owner turns it, and saves its state.
#pragma once

#include "ui/buttons/HyperCasualButton.h"

class Toggle : public HyperCasualButton {
public:
    Ref<engine::Image> fill;
    Ref<RectObject> handle;
    Ref<engine::Label> handleText;

    bool IsOn() const { return isOn; }

    void ToggleOn();
    void ToggleOff();
    void ToggleOnNow();
    void ToggleOffNow();
    void ToggleOpposite();

private:
    void SetState(bool on);
    tween::Tween Slide();
    void Snap();
    float HandlePosition() const;
    tween::Key SlideId() const;

    /// Read on first use, since an owner may turn the toggle before it has woken.
    std::optional<float> handleOffPosition;
    bool isOn = false;
};
