// The board's start-up and its saved record.
#include "merge/MergeSystem.h"
#include "merge/SellArea.h"
#include "merge/grid/Cell.h"
#include "merge/grid/Grid.h"
#include "merge/items/Item.h"
#include "merge/pocket/Pocket.h"
#include "platform/Store.h"

namespace Tavrono::MergeSystem {
namespace {

constexpr auto ItemsKey = "MergeSystem.Items";
constexpr auto OpenedItemsKey = "MergeSystem.OpenedItems";
constexpr auto BoxesKey = "MergeSystem.Boxes";
constexpr auto CellsGroupsKey = "MergeSystem.CellsGroups";
constexpr auto ProgressKey = "MergeSystem.Progress";
constexpr auto UpgradesKey = "MergeSystem.Upgrades";

using Records = std::vector<IMergeable::SaveData>;

Records RecordsOf(const std::vector<Ref<Item>>& items, const Grid& grid) {
    Records records;
    for (const auto& item : items) {
        if (item) records.push_back({item->Level(), grid.GetIndex(item->GetCell())});
    }
    return records;
}

/// Calls `spawn` for each saved item whose cell is free, and returns the levels of the others.
template <class Spawn>
std::vector<int> PlaceSaved(const std::string& key, const Grid& grid, const Spawn& spawn) {
    std::vector<int> displaced;
    // A cell holds one item, so a longer list has been spoiled, and what it holds past that is not read.
    for (const auto& record : platform::Saves().Get<Records>(key, {}, grid.Cells().size())) {
        const int level = MergeSystemData::ValidLevel(record.level);
        if (const auto cell = grid.GetCell(record.cellIndex); cell && cell->IsFree()) {
            spawn(level, cell);
        } else {
            displaced.push_back(level);
        }
    }
    return displaced;
}

}  // namespace

void MergeSystem::TryInitialize() {
    if (isInitialized) return;

    isInitialized = true;
    // The pocket comes first, since it takes the saved drinks for which the board has no room.
    pocket->Construct(*this);
    Load();
    for (const auto& area : sellAreas) area->Initialize(*this);
}

void MergeSystem::Save() const {
    auto& saves = platform::Saves();
    saves.Set(ItemsKey, RecordsOf(items, *grid));
    saves.Set(OpenedItemsKey, openedItems);
    saves.Set(BoxesKey, RecordsOf(boxes, *grid));
    saves.Set(CellsGroupsKey, grid->CreateSaveData());
    saves.Set(ProgressKey, idleProgress.CreateSaveData());
    saves.Set(UpgradesKey, upgradedItemsIds);
}

void MergeSystem::Load() {
    const auto& saves = platform::Saves();
    // Each of these lists names a group or a drink once at most.
    grid->InitializeCellGroups(saves.Get<std::vector<int>>(CellsGroupsKey, {}, grid->cellsGroups.size()));
    openedItems = saves.Get(OpenedItemsKey, std::vector{1}, dataDrinks.itemPrefabs.size());
    upgradedItemsIds = saves.Get<std::vector<int>>(UpgradesKey, {}, dataDrinks.itemPrefabs.size());
    for (const auto& drink : dataDrinks.itemPrefabs) {
        upgradedItemsIdsBackingDictionary[drink->Id()] = std::ranges::count(upgradedItemsIds, drink->Id()) > 0;
    }
    idleProgress.Initialize(saves.Get<IdleProgress::SaveData>(ProgressKey), dataDrinks);
    LoadItems();
}

void MergeSystem::LoadItems() {
    const auto drinkLevels = PlaceSaved(ItemsKey, *grid, [this](int level, auto cell) { SpawnItem(level, cell); });
    const auto boxLevels = PlaceSaved(BoxesKey, *grid, [this](int level, auto cell) { SpawnBox(level, cell); });

    // Only now, so that an item without a place takes nobody else's.
    bool isPocketChanged = false;
    for (const int level : drinkLevels) {
        if (SpawnItemAtFreeCell(level)) continue;
        pocket->Add(level, 1);
        isPocketChanged = true;
    }
    for (const int level : boxLevels) SpawnBox(level, grid->GetFreeCell());
    for (const auto& drink : items) TryToRegisterOpenedItem(drink->Level());

    // Together, or the next start would find those drinks twice or not at all.
    if (isPocketChanged) {
        pocket->Save();
        Save();
    }
}

}  // namespace Tavrono::MergeSystem
