/*
 * Maps one index onto two queues: values below the number of starting layouts belong to the
 * starting queue, the rest to the random one. A spawn moves a queue if needed, copies its front
 * back into currentLevelIndex, and then swaps the layout in the scene. LoadData has to run first,
 * since it lines both queues up with the saved index.
 */
#include "level/layouts/LevelsGeneratorPrefabs.h"

#include "level/Level.h"

void LevelsGeneratorPrefabs::LoadData() {
    LevelsGenerator::LoadData();

    const int starting = StartingLevelPrefabsCount();
    const int saved = std::max(0, currentLevelIndex);
    // With 5 starting and 3 random layouts, a saved 6 is random layout 1 and stays, while 9 fits
    // neither list and becomes 4, the last starting one.
    currentLevelIndex =
        randomLevelPrefabsQueue.IsFits(saved - starting) ? saved : std::max(0, std::min(saved, starting - 1));
    startingLevelPrefabsQueue.Initialize(currentLevelIndex);
    // An index that was put back among the starting layouts starts the random ones from their first.
    randomLevelPrefabsQueue.Initialize(currentLevelIndex - starting);
}

void LevelsGeneratorPrefabs::RespawnCurrentLevel() {
    if (IsEmpty()) return;

    if (startingLevelPrefabsQueue.IsFits(currentLevelIndex)) {
        SpawnCurrentStartingLevel();
    } else {
        SpawnCurrentRandomLevel();
    }
}

void LevelsGeneratorPrefabs::SpawnNextLevel() {
    if (IsEmpty()) return;

    // With 5 starting layouts, index 3 goes on to 4, and 4 goes on to the random ones. Without
    // random ones the starting queue wraps round to its first.
    if (startingLevelPrefabsQueue.IsFits(currentLevelIndex + 1) || randomLevelPrefabsQueue.IsEmpty()) {
        startingLevelPrefabsQueue.SelectNextLevelPrefab();
        SpawnCurrentStartingLevel();
    } else {
        randomLevelPrefabsQueue.SelectNextLevelPrefab();
        SpawnCurrentRandomLevel();
    }
}

void LevelsGeneratorPrefabs::SpawnStartingLevel(int startingLevelIndex) {
    if (!startingLevelPrefabsQueue.IsFits(startingLevelIndex)) return;

    startingLevelPrefabsQueue.SelectLevelPrefabBy(startingLevelIndex);
    SpawnCurrentStartingLevel();
}

void LevelsGeneratorPrefabs::SpawnRandomLevel(int randomLevelIndex) {
    if (!randomLevelPrefabsQueue.IsFits(randomLevelIndex)) return;

    randomLevelPrefabsQueue.SelectLevelPrefabBy(randomLevelIndex);
    SpawnCurrentRandomLevel();
}

void LevelsGeneratorPrefabs::SpawnCurrentStartingLevel() {
    currentLevelIndex = startingLevelPrefabsQueue.CurrentLevelIndex();
    SpawnLevel(startingLevelPrefabsQueue.CurrentLevel());
}

void LevelsGeneratorPrefabs::SpawnCurrentRandomLevel() {
    // The random queue counts from 0: behind 5 starting layouts, its layout 2 has index 7.
    currentLevelIndex = StartingLevelPrefabsCount() + randomLevelPrefabsQueue.CurrentLevelIndex();
    SpawnLevel(randomLevelPrefabsQueue.CurrentLevel());
}

void LevelsGeneratorPrefabs::SpawnLevel(const Prefab<Level>& levelPrefab) {
    if (currentLevel) {
        // It lives until the end of the frame, and must not answer the Start button beside its successor.
        currentLevel->Object().SetActive(false);
        currentLevel->Object().Destroy();
    }
    currentLevel = levelPrefab.Instantiate();
    // Comes after the assignment, since it passes *currentLevel to the listeners.
    LevelSpawned();
}
