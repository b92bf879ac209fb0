/*
 * Splits the catalogue into boosters and regular objects, each keyed by opening level, and draws
 * the content of a slot from the entries open at a given level. Initialize has to run before those
 * draws, which read the two maps. Fills go out to the rows, which come back here for a prefab and
 * for Spawn. Upgrades live twice: as the list of ids that Save writes, and as the map that
 * IsItemUpgraded searches.
 */
#include "level/destroyables/DestroyablesGenerator.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "level/LevelController.h"
#include "level/destroyables/Booster.h"
#include "level/destroyables/Row.h"
#include "merge/collection/CollectionWindow.h"
#include "platform/Store.h"

namespace Random = engine::Random;

namespace {

// Upgrades already saved are found only under this key.
constexpr auto UpgradesKey = "upgradedItemsIds";

constexpr int FirstLevelWithBoxes = 3;

// The upper bound is the first entry past the level, so the level itself is included: with keys 1,
// 2 and 5, level 2 yields two entries and level 4 the same two. The range points into the map,
// which must outlive it.
auto OpenAt(int level, const std::map<int, Prefab<Destroyable>>& catalogue) {
    return std::ranges::subrange(catalogue.begin(), catalogue.upper_bound(level));
}

Prefab<Destroyable> DrawOpenAt(int level, const std::map<int, Prefab<Destroyable>>& catalogue) {
    const auto open = OpenAt(level, catalogue);
    // Without this, the lookup below would dereference the map's end.
    if (open.empty()) return {};

    return std::next(open.begin(), Random::Range(0, static_cast<int>(std::ranges::distance(open))))->second;
}

}  // namespace

void DestroyablesGenerator::OnEnable() {
    Booster::OnPop.Add(*this, &DestroyablesGenerator::BoosterOnPop);
}

void DestroyablesGenerator::OnDisable() {
    Booster::OnPop.Remove(*this, &DestroyablesGenerator::BoosterOnPop);
}

void DestroyablesGenerator::Load() {
    upgradedItemsIds = platform::Saves().Get<std::vector<int>>(UpgradesKey, {}, destroyablePrefabs.size());
    for (const auto& object : destroyablePrefabs) {
        // Each catalogue id gets an entry, even when it is false, because UpgradeItem takes a
        // missing entry to mean an id outside the catalogue.
        upgradedItemsIdsBackingDictionary[object->Id()] = std::ranges::count(upgradedItemsIds, object->Id()) > 0;
    }
}

void DestroyablesGenerator::Save() const {
    platform::Saves().Set(UpgradesKey, upgradedItemsIds);
}

void DestroyablesGenerator::Initialize() {
    int index = 0;
    // The index becomes the row's id, by which Row::Fill finds the place of the forced object.
    for (const auto& row : rows) row->Initialize(*this, index++);

    allRegularDestroyablePrefabs.clear();
    allBoostersPrefabs.clear();
    // One counter runs through both maps, so a booster uses up a level as well. With a candy, a
    // booster and a candy, the regular keys are 1 and 3 and the booster's key is 2.
    int openingLevel = 1;
    for (const auto& object : destroyablePrefabs) {
        (object.As<Booster>() ? allBoostersPrefabs : allRegularDestroyablePrefabs)[openingLevel++] = object;
    }
}

// The rows

void DestroyablesGenerator::ShowRows() {
    for (const auto& row : rows) row->Object().SetActive(true);
}

void DestroyablesGenerator::HideRows() {
    for (const auto& row : rows) row->Object().SetActive(false);
}

void DestroyablesGenerator::Fill(int level, bool animate) {
    for (const auto& row : rows) row->Fill(level, animate);
}

void DestroyablesGenerator::FillBonus(int level, bool animate) {
    for (const auto& row : rows) row->FillBonus(level, animate);
}

void DestroyablesGenerator::Clear() {
    for (const auto& row : rows) row->Clear();
}

Destroyable& DestroyablesGenerator::Spawn(const Template& object, SceneObject& parent, Vector3 position) const {
    auto& spawned = object.Instantiate(parent, {position});
    if (IsItemUpgraded(spawned.Id())) {
        // An upgraded kind outside this subclass, such as a coin, has no icon to show and still
        // pays double, since payment asks by id.
        if (auto* upgradeable = dynamic_cast<DestroyableUpgradeable*>(&spawned)) upgradeable->Upgrade();
    }
    return spawned;
}

// What fills a slot

Prefab<Destroyable> DestroyablesGenerator::GetDestroyablePrefab(int level) const {
    // Level 1 reads entry 0; a level below 1 or beyond the last entry gives an empty prefab.
    return level >= 1 && level <= std::ssize(destroyablePrefabs) ? destroyablePrefabs[level - 1] : Template();
}

// The box is rolled first and the booster second, each with a roll of its own, so a booster gets
// its chance only where no box came up. At the default chances each turns up in roughly one slot
// of 400.
Prefab<Destroyable> DestroyablesGenerator::GetAnyOpenedDestroyablePrefab(int level) const {
    const auto booster = GetRandomOpenedBoosterPrefab(level);
    if (Random::Value() < BoxChance()) return RandomBox();
    // The booster is empty while none is open at this level, even if the catalogue has some; the
    // slot then falls through to a regular object.
    if (Random::Value() < BoosterChance() && booster) return booster;
    return GetRandomOpenDestroyablePrefab(level);
}

// Rolls no box, and its ordinary objects come from a separate list that the level does not
// restrict.
Prefab<Destroyable> DestroyablesGenerator::GetAnyOpenedBonusDestroyablePrefab(int level) const {
    const auto booster = GetRandomOpenedBoosterPrefab(level);
    if (Random::Value() < BoosterChance() && booster) return booster;
    return Random::Pick(destroyableBonusLevelPrefabs);
}

Prefab<Destroyable> DestroyablesGenerator::GetRandomOpenDestroyablePrefab(int level) const {
    return DrawOpenAt(level, allRegularDestroyablePrefabs);
}

Prefab<Destroyable> DestroyablesGenerator::GetRandomOpenedBoosterPrefab(int level) const {
    return DrawOpenAt(level, allBoostersPrefabs);
}

Prefab<Destroyable> DestroyablesGenerator::GetBonusFinishDestroyablePrefab() const {
    return Random::Pick(finishDestroyableBonusLevelPrefabs);
}

Prefab<Destroyable> DestroyablesGenerator::RandomBox() const {
    return Random::Pick(boxes);
}

float DestroyablesGenerator::BoxChance() const {
    // Asks the controller for the level in play, not the level passed to a fill. A chance of 0
    // also keeps RandomBox from picking out of an empty list, since no roll from 0 up is below it.
    return LevelController::Instance->CurrentLevel() >= FirstLevelWithBoxes && !boxes.empty() ? boxChance : 0;
}

float DestroyablesGenerator::BoosterChance() const {
    // Looks at the whole catalogue and not at what is open, so callers still have to check the
    // booster they drew.
    return allBoostersPrefabs.empty() ? 0 : boosterChance;
}

// Upgrades

bool DestroyablesGenerator::IsItemUpgraded(int id) const {
    const auto entry = upgradedItemsIdsBackingDictionary.find(id);
    return entry != upgradedItemsIdsBackingDictionary.end() && entry->second;
}

// A part of the catalogue with nothing open counts as fully upgraded, because all_of is true for
// an empty range.
bool DestroyablesGenerator::AreAllOpenedItemsUpgraded() const {
    const int level = LevelController::Instance->CurrentLevel();
    const auto isUpgraded = [this](const auto& entry) { return IsItemUpgraded(entry.second->Id()); };
    return std::ranges::all_of(OpenAt(level, allRegularDestroyablePrefabs), isUpgraded) &&
           std::ranges::all_of(OpenAt(level, allBoostersPrefabs), isUpgraded);
}

void DestroyablesGenerator::UpgradeItem(int id) {
    // The second test rejects ids that Load did not enter from the catalogue, so that they never
    // reach the saved list.
    if (IsItemUpgraded(id) || !upgradedItemsIdsBackingDictionary.contains(id)) return;

    MarkUpgraded(id);
    Save();
}

void DestroyablesGenerator::UpgradeAllItems() {
    // MarkUpgraded appends without looking, so ids upgraded earlier would otherwise be listed
    // twice.
    upgradedItemsIds.clear();
    for (const auto& object : destroyablePrefabs) MarkUpgraded(object->Id());
    Save();
}

// Keeps the list, the map and the collection window in step but does not save. Callers save
// afterwards, which lets UpgradeAllItems write once for the whole catalogue.
void DestroyablesGenerator::MarkUpgraded(int id) {
    upgradedItemsIds.push_back(id);
    upgradedItemsIdsBackingDictionary[id] = true;
    CollectionWindow::Instance->MarkCandyUpgraded(id);
}
