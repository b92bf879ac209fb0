// The cooldown that spaces out the board's offers to upgrade a drink.
#pragma once

#include "foundation/Vocabulary.h"

class DrinkUpgradeProposer : public Component {
public:
    /// Game seconds.
    float cooldown = 120;

    void Describe(engine::Fields& fields);

    bool IsCooling() const { return currentCooldown > 0; }
    void StartCooldown() { currentCooldown = cooldown; }
    void UpdateCooldown();

private:
    void OnUpdate() override { UpdateCooldown(); }

    float currentCooldown = 0;
};
