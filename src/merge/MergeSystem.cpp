/*
 * Connects the board to the events around it, spawns and tracks its drinks and boxes, sells drinks
 * for gold, and keeps the lists of discovered and upgraded drinks. A spawned item is attached to
 * its cell, given its level and listed. The buy button depends on both the gold and the room on
 * the board, so a change in either leads to CheckButtonInteractivity. The saved state is loaded
 * once, by whichever comes first: OnWake or a question about discovered drinks.
 */
#include "merge/MergeSystem.h"

#include "engine/math/Random.h"
#include "level/CurrencyController.h"
#include "level/VibrationController.h"
#include "level/input/PlayerController.h"
#include "merge/SellArea.h"
#include "merge/collection/CollectionWindow.h"
#include "merge/grid/Cell.h"
#include "merge/grid/Grid.h"
#include "merge/items/ItemUpgradeable.h"
#include "services/ads/LevelPlayManager.h"
#include "services/ads/LevelPlayRewarded.h"
#include "services/analytics/AnalyticsMediator.h"

namespace Tavrono::MergeSystem {
namespace {

Currency& Gold() {
    return CurrencyController::Instance->Gold();
}

}  // namespace

void MergeSystem::Describe(engine::Fields& fields) {
    fields("pickedItemOffset", pickedItemOffset);
    fields("responsiveness", responsiveness);
    fields("idleProgress", idleProgress);
    // OnUpdate multiplies the drag by 1 - responsiveness, so at 1 the factor would be 0 and a held
    // item would not follow the pointer.
    fields.Require(responsiveness >= 0 && responsiveness < 1, "responsiveness", "must be from 0 to below 1");
}

void MergeSystem::OnWake() {
    TryInitialize();
}

void MergeSystem::OnEnable() {
    Item::OnDestroyed.Add(*this, &MergeSystem::OnItemDestroyed);
    idleProgress.OnClick.Add(*this, &MergeSystem::BuyItem);
    Gold().OnChanged.Add(*this, &MergeSystem::CheckButtonInteractivity);
    grid->OnChange.Add(*this, &MergeSystem::CheckButtonInteractivity);
    LevelPlayManager::Instance->Rewarded().OnAdRewarded.Add(*this, &MergeSystem::StartUpgradeDrinkWindowCooldown);
    PlayerController::Instance->OnActivityChanged.Add(*this, &MergeSystem::OnInputActivityChanged);
}

void MergeSystem::OnStart() {
    CheckButtonInteractivity();
    StartUpgradeDrinkWindowCooldown();
}

void MergeSystem::OnDisable() {
    Item::OnDestroyed.RemoveAll(*this);
    idleProgress.OnClick.RemoveAll(*this);
    // The singletons and the grid can be gone before this component when a scene is torn down,
    // hence the checks. The two subscriptions above need none: one event is static, the other
    // belongs to a member.
    if (CurrencyController::Instance) Gold().OnChanged.RemoveAll(*this);
    if (grid) grid->OnChange.RemoveAll(*this);
    if (LevelPlayManager::Instance) LevelPlayManager::Instance->Rewarded().OnAdRewarded.RemoveAll(*this);
    if (PlayerController::Instance) PlayerController::Instance->OnActivityChanged.RemoveAll(*this);
}

void MergeSystem::HideAllDrinks() {
    for (const auto& drink : items) drink->Object().SetActive(false);
}

void MergeSystem::ShowAllDrinks() {
    for (const auto& drink : items) drink->Object().SetActive(true);
}

void MergeSystem::MoveTo(Vector3 worldPoint) {
    Object().SetPosition(worldPoint);
    // PointerPoint projects the pointer onto the grid's plane, so the plane has to follow the
    // board, or drags would aim at the old place.
    grid->UpdatePlane();
}

Ref<Item> MergeSystem::SpawnItem(int level, Ref<Cell> cell) {
    // A null cell is what a full board hands over. Whether the cell is free is not checked here,
    // unlike in SpawnBox, so the caller answers for that.
    if (!cell) return nullptr;

    auto& drink = dataDrinks.GetItemPrefab(level).Instantiate(Object());
    cell->Attach(drink);
    // Before AddDrink, which reads the level to raise maxMergedLevel.
    drink.SetLevel(level);
    AddDrink(drink);
    return drink;
}

void MergeSystem::AddDrink(Item& drink) {
    items.emplace_back(drink);
    maxMergedLevel = std::max(maxMergedLevel, drink.Level());
    ShowUpgradeOf(drink);
}

Ref<Item> MergeSystem::SpawnBox(int level, Ref<Cell> cell) {
    if (!cell || !cell->IsFree()) return nullptr;

    auto& box = dataBoxes.GetItemPrefab(level).Instantiate(Object());
    cell->Attach(box);
    boxes.emplace_back(box);
    box.SetLevel(level);
    // Raised last, so that listeners find the box in its cell, in the list and with its level.
    OnBoxSpawned.Raise(box);
    return box;
}

Ref<Item> MergeSystem::SpawnItemAtFreeCell(int level) {
    return SpawnItem(level, grid->GetFreeCell());
}

Ref<Item> MergeSystem::SpawnCurrentMinLevelItemAtFreeCell() {
    return SpawnItemAtFreeCell(CurrentLevel());
}

Ref<Item> MergeSystem::SpawnCurrentMinLevelBoxAtFreeCell() {
    return SpawnBox(CurrentLevel(), grid->GetFreeCell());
}

void MergeSystem::FillBoardWithRandomDrinks() {
    // The count is read once. Each spawn takes a cell, so reading it again while also counting
    // down would stop about halfway.
    for (int free = grid->FreeCellsCount(); free > 0; --free) {
        SpawnItemAtFreeCell(engine::Random::Range(CurrentLevel(), maxMergedLevel));
    }
}

void MergeSystem::RemoveBox(Item& box) {
    std::erase(boxes, Ref(box));
}

void MergeSystem::OnItemDestroyed(Item& item) {
    std::erase(items, Ref(item));
    // The item's cell is about to be free, of which the grid says nothing: a full board can buy again after a sale.
    tween::Delay(*this, 0, [this] { CheckButtonInteractivity(); });
}

void MergeSystem::BuyItem() {
    // Read before LevelUp, after which CurrentPrice may answer for the next purchase.
    const auto price = CurrentPrice();
    if (Gold().Amount() < price) return;

    // The drink comes before the payment, so a full board costs the player nothing.
    const auto drink = SpawnCurrentMinLevelItemAtFreeCell();
    if (!drink) return;

    idleProgress.LevelUp();
    Gold().Reduce(price);
    VibrationController::Instance->TriggerLightImpact();
    OnItemBought.Raise(*drink);
}

void MergeSystem::CheckButtonInteractivity() {
    idleProgress.UpdateInteractivity(grid->IsFree() && Gold().Amount() >= CurrentPrice());
}

bool MergeSystem::IsItemOpened(int level) {
    // Loading itself gets here through TryToRegisterOpenedItem. The flag is set before the load
    // starts, so this call then returns at once instead of loading again.
    TryInitialize();
    return std::ranges::count(openedItems, dataDrinks.GetInitialLevel(level)) > 0;
}

bool MergeSystem::IsItemOpened(int level, int& foldedLevel) {
    foldedLevel = dataDrinks.GetInitialLevel(level);
    return IsItemOpened(level);
}

int MergeSystem::OpenedItemsCount() {
    TryInitialize();
    return static_cast<int>(openedItems.size());
}

void MergeSystem::TryToRegisterOpenedItem(int level) {
    // The folded level is stored, so with 10 templates level 12 is registered as 2, and not again
    // if 2 is known.
    if (int folded = 0; !IsItemOpened(level, folded)) openedItems.push_back(folded);
}

void MergeSystem::UnlockAll() {
    // The ids run from 1 like the levels, so an id can stand in for a level here.
    for (const auto& drink : dataDrinks.itemPrefabs) TryToRegisterOpenedItem(drink->Id());
}

bool MergeSystem::IsItemUpgraded(int id) const {
    const auto entry = upgradedItemsIdsBackingDictionary.find(id);
    return entry != upgradedItemsIdsBackingDictionary.end() && entry->second;
}

void MergeSystem::UpgradeItem(int id) {
    // MarkUpgraded appends without looking, and AreAllOpenedItemsUpgraded goes by the length of
    // the list, so an id must not get in twice. UpgradeAllItems clears the list for the same
    // reason.
    if (IsItemUpgraded(id)) return;

    MarkUpgraded(id);
    AnalyticsMediator::Instance->SendBrimoUpgraded();
    Save();
}

void MergeSystem::UpgradeAllItems() {
    upgradedItemsIds.clear();
    for (const auto& drink : dataDrinks.itemPrefabs) MarkUpgraded(drink->Id());
    Save();
}

void MergeSystem::MarkUpgraded(int id) {
    upgradedItemsIds.push_back(id);
    upgradedItemsIdsBackingDictionary[id] = true;
    CollectionWindow::Instance->MarkBrimoUpgraded(id);
}

bool MergeSystem::AreAllOpenedItemsUpgraded() const {
    return std::ssize(upgradedItemsIds) >= dataDrinks.Count();
}

void MergeSystem::UpdateCurrentDrinkUpgrades() {
    for (const auto& cell : grid->Cells()) {
        if (const auto item = cell->Child().As<Item>()) ShowUpgradeOf(*item);
    }
}

void MergeSystem::ShowUpgradeOf(Item& item) const {
    auto* upgradeable = dynamic_cast<ItemUpgradeable*>(&item);
    if (!upgradeable) return;

    // The id comes from the template, so drinks whose levels fold onto one template share its
    // upgrade.
    if (IsItemUpgraded(item.Id())) {
        upgradeable->Upgrade();
    } else {
        upgradeable->RemoveUpgrade();
    }
}

}  // namespace Tavrono::MergeSystem
