/*
 * Reads the layout index on wake and writes it back only when Save is called; LevelSpawned hands
 * the layout in play to the listeners.
 */
#include "level/layouts/LevelsGenerator.h"

#include "platform/Store.h"

namespace {

constexpr auto LevelIndexKey = "currentLevelIndex";

}  // namespace

void LevelsGenerator::OnWake() {
    Instance = *this;
    LoadData();
}

void LevelsGenerator::LoadData() {
    currentLevelIndex = platform::Saves().Get(LevelIndexKey, 0);
}

void LevelsGenerator::Save() const {
    platform::Saves().Set(LevelIndexKey, currentLevelIndex);
}

void LevelsGenerator::LevelSpawned() {
    OnLevelSpawned.Raise(*currentLevel);
}
