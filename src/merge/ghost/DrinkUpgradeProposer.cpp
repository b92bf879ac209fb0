/*
 * Runs the cooldown down by frame time and leaves it alone once it reaches zero or below.
 */
#include "merge/ghost/DrinkUpgradeProposer.h"

#include "engine/data/Fields.h"

void DrinkUpgradeProposer::Describe(engine::Fields& fields) {
    fields("cooldown", cooldown);
}

void DrinkUpgradeProposer::UpdateCooldown() {
    if (IsCooling()) currentCooldown -= Time::Delta();
}
