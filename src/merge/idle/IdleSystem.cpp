/*
 * Restores the upgrades' levels on wake, then hands the list to the adapter. Saving happens only
 * when Save is called; a level-up just raises its event.
 */
#include "merge/idle/IdleSystem.h"

#include "platform/Store.h"

namespace {

constexpr auto SaveKey = "IdleSystem";

using LevelsById = std::map<int, int>;

}  // namespace

void IdleSystem::Upgrade::LevelUp() {
    currentLevel = data->LevelUp(currentLevel);
    OnLevelUp.Raise();
}

void IdleSystem::Initialize() {
    Load();
    // The adapter gets a span into the vector, so adding or removing upgrades afterwards can leave
    // it dangling.
    adapter->Initialize(upgrades);
}

void IdleSystem::Load() {
    const auto levels = platform::Saves().Get<LevelsById>(SaveKey);
    for (auto& upgrade : upgrades) {
        const auto saved = levels.find(upgrade.Id());
        // An upgrade missing from the save starts at level 1.
        upgrade.Initialize(saved != levels.end() ? saved->second : 1);
    }
}

void IdleSystem::Save() const {
    LevelsById levels;
    // Ids must be unique, as a repeated one overwrites the level stored before it.
    for (const auto& upgrade : upgrades) levels[upgrade.Id()] = upgrade.CurrentLevel();
    platform::Saves().Set(SaveKey, levels);
}

IdleSystem::Upgrade* IdleSystem::GetUpgradeById(int id) {
    const auto found = std::ranges::find(upgrades, id, &Upgrade::Id);
    return found != upgrades.end() ? &*found : nullptr;
}
