// The door to the layout in play, and the base of whatever decides which layout comes next.
#pragma once

#include "foundation/Vocabulary.h"

class Level;

class LevelsGenerator : public Component {
public:
    static inline Ref<LevelsGenerator> Instance;

    /// At first the scene's own layout.
    Ref<Level> currentLevel;

    Event<Level&> OnLevelSpawned;

    Level& CurrentLevel() const { return *currentLevel; }
    /// The starting layouts are numbered first, the random ones after them.
    int CurrentLevelIndex() const { return currentLevelIndex; }

    virtual int StartingLevelPrefabsCount() const = 0;
    virtual int RandomLevelPrefabsCount() const = 0;
    /// Then nothing is ever spawned, and the scene's layout stays in play.
    virtual bool IsEmpty() const = 0;

    virtual void LoadData();
    void Save() const;

    virtual void RespawnCurrentLevel() = 0;
    virtual void SpawnNextLevel() = 0;
    /// Both ignore an index outside their list.
    virtual void SpawnStartingLevel(int startingLevelIndex) = 0;
    virtual void SpawnRandomLevel(int randomLevelIndex) = 0;
    void LevelSpawned();

protected:
    void OnWake() override;

    int currentLevelIndex = 0;
};
