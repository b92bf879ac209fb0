/*
 * Keeps the waiting drinks in a queue and mirrors its front and length in the views. A click on a
 * view takes out the first drink, if the board has room. Construct comes first, because loading
 * and adding look up icons through the board. Just the levels are saved, front first.
 */
#include "merge/pocket/Pocket.h"

#include "merge/MergeSystem.h"
#include "merge/grid/Grid.h"
#include "merge/items/Item.h"
#include "merge/pocket/PocketView.h"
#include "platform/Store.h"

namespace {

constexpr float FlightSeconds = 0.35f;

}  // namespace

void Pocket::OnEnable() {
    for (const auto& view : pocketViews) view->OnButtonClicked.Add(*this, &Pocket::TryToTakeOutFirstItem);
}

void Pocket::OnDisable() {
    for (const auto& view : pocketViews) {
        // A view may be gone before the pocket is disabled.
        if (view) view->OnButtonClicked.RemoveAll(*this);
    }
}

void Pocket::Construct(MergeSystem& board) {
    mergeSystem = board;
    Load();
}

std::string Pocket::SaveKey() const {
    return fmt::format("Picket_{}", id);
}

void Pocket::Load() {
    itemsQueue.clear();
    for (const int level : platform::Saves().Get<std::vector<int>>(SaveKey(), {}, Places)) {
        // A saved level is put through ValidLevel first, since AddSilent looks up a template by
        // it.
        AddSilent(MergeSystemData::ValidLevel(level));
    }
    UpdateViews();
}

void Pocket::Save() const {
    std::vector<int> levels;
    for (const auto& item : itemsQueue) levels.push_back(item.level);
    platform::Saves().Set(SaveKey(), levels);
}

void Pocket::Add(int level, int amount) {
    for (int i = 0; i < amount; ++i) AddSilent(level);
    UpdateViews();
}

void Pocket::AddSilent(int level) {
    itemsQueue.push_back({level, mergeSystem->DataDrinks().GetItemPrefab(level)->GetSprite()});
}

void Pocket::UpdateViews() {
    for (const auto& view : pocketViews) {
        view->SetImage(itemsQueue.empty() ? nullptr : itemsQueue.front().icon);
        view->SetCount(static_cast<int>(itemsQueue.size()));
    }
}

void Pocket::TryToTakeOutFirstItem() {
    if (itemsQueue.empty()) return;

    const int level = itemsQueue.front().level;
    // Spawned before anything leaves the queue, so a full board costs the player no drink.
    const auto drink = mergeSystem->SpawnItemAtFreeCell(level);
    if (!drink) {
        ShowNoFreeSpacePopup();
        return;
    }

    itemsQueue.pop_front();
    // The drink already belongs to its cell. It is put at the pocket just to fly from there to the
    // cell's origin.
    drink->Object().SetPosition(Object().Position());
    drink->MoveBackToCell(FlightSeconds);
    mergeSystem->TryToOpenNewItemWindow(*drink, level);
    UpdateViews();
    // Both at once, or the drink would be in neither place after a crash before the next save of everything.
    Save();
    mergeSystem->Save();
}

void Pocket::ShowNoFreeSpacePopup() {
    for (const auto& view : pocketViews) view->ShowInfoPopup();
}
