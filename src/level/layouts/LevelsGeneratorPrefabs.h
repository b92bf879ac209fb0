// Plays the starting layouts once in their order, and the random ones for ever after.
#pragma once

#include "level/layouts/LevelPrefabsQueue.h"
#include "level/layouts/LevelsGenerator.h"

// Puts two queues behind the LevelsGenerator interface. The base's OnWake reaches the LoadData
// override, which initializes both queues, so their templates must be in place by then. The public
// spawn methods choose and move a queue, and the private ones take its front into
// currentLevelIndex and instantiate it.
class LevelsGeneratorPrefabs : public LevelsGenerator {
public:
    LevelsQueueSequnetial<Level> startingLevelPrefabsQueue;
    LevelsQueueRandom<Level> randomLevelPrefabsQueue;

    int StartingLevelPrefabsCount() const override { return startingLevelPrefabsQueue.Count(); }
    int RandomLevelPrefabsCount() const override { return randomLevelPrefabsQueue.Count(); }
    bool IsEmpty() const override { return startingLevelPrefabsQueue.IsEmpty() && randomLevelPrefabsQueue.IsEmpty(); }

    void LoadData() override;
    void RespawnCurrentLevel() override;
    void SpawnNextLevel() override;
    void SpawnStartingLevel(int startingLevelIndex) override;
    void SpawnRandomLevel(int randomLevelIndex) override;

private:
    void SpawnCurrentStartingLevel();
    void SpawnCurrentRandomLevel();
    void SpawnLevel(const Prefab<Level>& levelPrefab);
};
