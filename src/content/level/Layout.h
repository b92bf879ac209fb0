// A level layout: the floors, the holes, the rows above them, the staircase and the boss's points.
#pragma once

#include <vector>

#include "content/level/FoamColumn.h"
#include "content/level/Poppables.h"
#include "content/level/Staircase.h"

class DrinkAdProducer;
class Level;

namespace content {

struct LayoutSettings {
    struct Pouring {
        float placementRadius = 2;
        float placementAngleStep = 55;
        float placementAngleOffset = 55;
        float detectionWidth = 0.5f;

        void Describe(engine::Fields& fields);
    };

    float onActionFinishedDelay = 0.5f;
    Pouring hole;
    Pouring bigHole;
    float rowInitialPosition = 5;
    float rowStep = 2.5f;
    float boxChance = 0.0025f;
    float boosterChance = 0.0025f;
    Vector3 stepOffset;
    Vector3 bossInitialPoint;
    Vector3 bossSpawnPoint;

    void Describe(engine::Fields& fields);
};

/// What all layouts share.
struct LayoutParts {
    FoamKit foam;
    Poppables poppables;
    StaircaseParts staircase;
    std::vector<Ref<DrinkAdProducer>> producers;
};

Level& BuildLayout(SceneObject& root, const LayoutSettings& settings, const LayoutParts& parts);

}  // namespace content
