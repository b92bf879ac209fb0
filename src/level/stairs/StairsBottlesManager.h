// Creates the bottles of a stairs round, and reports when the last one has shattered.
#pragma once

#include <vector>

#include "foundation/Vocabulary.h"
#include "level/stairs/StairsBottlesData.h"

class Drink;

class StairsBottlesManager : public Component {
public:
    StairsBottlesData stairsBottlesData;

    Event<> OnAllBottlesFinished;

    /// Those that the round waits for.
    const std::vector<Ref<StairsBottle>>& Bottles() const { return bottles; }

    StairsBottle& SpawnBottleFrom(const Drink& item, int additionalLevel);
    /// The round does not wait for this one.
    StairsBottle& SpawnBottleSilentFrom(const Drink& item, int additionalLevel);
    void Reset();

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnBottleExploded(StairsBottle& bottle);

    std::vector<Ref<StairsBottle>> bottles;
};
