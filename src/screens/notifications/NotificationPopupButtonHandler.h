// The settings window's switch that offers notifications again. It never shows ON: once they are granted, it is gone.
#pragma once

#include "foundation/Vocabulary.h"

class Toggle;

class NotificationPopupButtonHandler : public Component {
public:
    Ref<Toggle> button;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClick();
    void UpdateVisibility();
};
