// Makes the button on its object show the daily rewards.
#pragma once

#include "foundation/Vocabulary.h"

class HyperCasualButton;

class DailyRewardsOpenButtonHandler : public Component {
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClick();

    Ref<HyperCasualButton> button;
};
