// An icon button whose picture the settings window switches.
#pragma once

#include "ui/buttons/HyperCasualButton.h"

class SettingsCasualButton : public HyperCasualButton {
public:
    Ref<engine::Image> iconField;

    engine::Image& IconField() const { return *iconField; }
};
