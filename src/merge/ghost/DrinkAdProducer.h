// Puts a ghost drink on the board from time to time while a level is played.
#pragma once

#include "foundation/Vocabulary.h"
#include "merge/Forward.h"

class GhostDrinkAd;

class DrinkAdProducer : public Component {
public:
    Ref<MergeSystem> mergeSystem;
    Prefab<GhostDrinkAd> ghostDrinkAdPrefab;
    /// The least and the most seconds between two ghosts.
    Vector2 spawnDelay{45, 60};

    void Describe(engine::Fields& fields);

    bool IsStarted() const { return isStarted; }
    /// A pause keeps what is left of the delay.
    void ResumeSpawn() { isStarted = true; }
    void PauseSpawn() { isStarted = false; }
    void RestartSpawn();
    void ResetDelay() { currentDelay = GetDelay(); }
    float GetDelay() const;

    void SpawnGhostDrink();

private:
    void OnStart() override { ResetDelay(); }
    void OnUpdate() override;

    float currentDelay = 0;
    bool isStarted = false;
};
