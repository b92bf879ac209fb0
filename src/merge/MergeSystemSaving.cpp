// The board's start-up and its saved record.
#include "merge/MergeSystem.h"
#include "merge/SellArea.h"
#include "merge/grid/Cell.h"
#include "merge/grid/CellsGroup.h"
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

/// Calls `spawn` for each saved item whose cell is free, and returns the others, with valid levels.
template <class Spawn>
Records PlaceSaved(const std::string& key, const Grid& grid, const Spawn& spawn) {
    Records displaced;
    // A cell holds one item, so a longer list has been spoiled, and what it holds past that is not read.
    for (auto record : platform::Saves().Get<Records>(key, {}, grid.Cells().size())) {
        record.level = MergeSystemData::ValidLevel(record.level);
        if (const auto cell = grid.GetCell(record.cellIndex); cell && cell->IsFree()) {
            spawn(record.level, cell);
        } else {
            displaced.push_back(record);
        }
    }
    return displaced;
}

void OpenGroupOf(const Grid& grid, const Ref<Cell>& cell) {
    for (const auto& group : grid.cellsGroups) {
        if (group->IsLocked() && std::ranges::count(group->cells, cell) > 0) group->Unlock();
    }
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
    const auto drinkRecords = PlaceSaved(ItemsKey, *grid, [this](int level, auto cell) { SpawnItem(level, cell); });
    const auto boxRecords = PlaceSaved(BoxesKey, *grid, [this](int level, auto cell) { SpawnBox(level, cell); });

    // Only now, so that an item without a place takes nobody else's.
    bool isPocketChanged = false;
    for (const auto& drink : drinkRecords) {
        if (SpawnItemAtFreeCell(drink.level)) continue;
        pocket->Add(drink.level, 1);
        isPocketChanged = true;
    }
    // Nothing places an item in a locked cell, so a box saved in one shows that its group was open, and a spoiled
    // list of groups would otherwise cost a box that has nowhere else to go: the pocket holds drinks only.
    bool isGroupOpened = false;
    for (const auto& box : boxRecords) {
        auto cell = grid->GetFreeCell();
        if (const auto saved = grid->GetCell(box.cellIndex); !cell && saved && saved->IsLocked()) {
            OpenGroupOf(*grid, saved);
            isGroupOpened = true;
            cell = saved;
        }
        SpawnBox(box.level, cell);
    }
    for (const auto& drink : items) TryToRegisterOpenedItem(drink->Level());

    // Together, or the next start would find those drinks twice or not at all.
    if (isPocketChanged) pocket->Save();
    if (isPocketChanged || isGroupOpened) Save();
}

}  // namespace Tavrono::MergeSystem
