#include "merge/ghost/DrinkAdProducer.h"

#include "engine/data/Fields.h"
#include "engine/math/Random.h"
#include "merge/MergeSystem.h"
#include "merge/ghost/GhostDrinkAd.h"
#include "merge/grid/Grid.h"

void DrinkAdProducer::Describe(engine::Fields& fields) {
    fields("spawnDelay", spawnDelay);
}

void DrinkAdProducer::OnUpdate() {
    if (!isStarted) return;

    if (currentDelay > 0) {
        currentDelay -= Time::Delta();
    } else {
        SpawnGhostDrink();
        ResetDelay();
    }
}

void DrinkAdProducer::RestartSpawn() {
    ResumeSpawn();
    ResetDelay();
}

float DrinkAdProducer::GetDelay() const {
    return engine::Random::Range(spawnDelay.x, spawnDelay.y);
}

void DrinkAdProducer::SpawnGhostDrink() {
    // Better than what can be bought, and short of the player's best. The bounds cross while the two are close.
    const int level =
        engine::Random::Range(mergeSystem->CurrentLevel() + 1, std::max(mergeSystem->MaxMergedLevel() - 1, 1));
    if (const auto cell = mergeSystem->GetGrid().GetFreeCell()) {
        ghostDrinkAdPrefab.Instantiate().Initialize(level, *cell, *mergeSystem);
    }
}
