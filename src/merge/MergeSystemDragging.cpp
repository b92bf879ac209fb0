// The board under the pointer: picking, dragging, dropping and merging.
#include <typeinfo>
#include <utility>

#include "level/LevelController.h"
#include "level/VibrationController.h"
#include "level/camera/CameraController.h"
#include "level/input/PlayerController.h"
#include "merge/MergeSystem.h"
#include "merge/SellArea.h"
#include "merge/grid/Cell.h"
#include "merge/grid/Grid.h"
#include "merge/items/BoxMergable.h"

namespace Tavrono::MergeSystem {
namespace {

constexpr float PickRadius = 0.4f;
constexpr float PickDistance = 128;
constexpr float DragSmoothing = 0.65f;
/// The last item cannot be sold.
constexpr int FewestItemsToSellFrom = 2;

// The types compared are the actual ones, so a level 3 box never matches a level 3 drink. An item
// is not like itself: its own cell still holds it while it is dragged, and a drop there would
// otherwise merge it with itself.
bool AreAlike(const Item& a, const Item& b) {
    return &a != &b && a.Level() == b.Level() && typeid(a) == typeid(b);
}

}  // namespace

Vector3 MergeSystem::PointerPoint() const {
    return CameraController::Instance->Camera().GetPlanePoint(grid->GetPlane());
}

bool MergeSystem::TryPickItem() {
    if (isItemPicked) return false;

    const auto ray = CameraController::Instance->Camera().GetScreenPointerRay();
    // A sphere instead of a thin ray, so that a press slightly beside an item still picks it.
    const auto hit = engine::Physics::SphereCast(ray, PickRadius, PickDistance, mergeItemsLayer);
    auto* item = hit ? hit->collider->Object().Find<Item>() : nullptr;
    // An item marked for a merge is about to be destroyed, so it can no longer be taken.
    if (!item || item->IsToBeMerged()) return false;

    PickItem(*item);
    for (const auto& drink : items) {
        if (AreAlike(*drink, *item)) drink->GetCell()->HighlightBg();
    }
    return true;
}

void MergeSystem::PickItem(Item& item) {
    pickedItem = item;
    isItemPicked = true;
    // An item caught in mid-flight gives up its landing, or LetGo would later put it into the cell
    // it was heading for.
    Land(item);
    item.Stop();
    item.Popup();
    OnItemPicked.Raise(item);
    if (LevelController::Instance->CurrentLevel() != 1 && grid->ItemsCount() >= FewestItemsToSellFrom) {
        for (const auto& area : sellAreas) area->Show();
    }
    VibrationController::Instance->TriggerLightImpact();
}

void MergeSystem::OnUpdate() {
    TryToMakePostponedOffer();
    if (!isItemPicked || !pickedItem) return;

    // With a responsiveness of 0.1 the factor is 0.9 * 0.65 = 0.585.
    pickedItem->MoveTo(PointerPoint() + engine::axis::Up * pickedItemOffset, (1 - responsiveness) * DragSmoothing);
}

bool MergeSystem::TryDropItem() {
    if (!isItemPicked) return false;

    // Cleared before the drop, so that listeners of OnItemDropped no longer see an item as held.
    isItemPicked = false;
    if (pickedItem) DropItem(*pickedItem);
    HideSellAreas();
    VibrationController::Instance->TriggerLightImpact();
    FadeOutHighlights();
    return true;
}

// The cell nearest to the pointer decides: a like item in it starts a merge, a free cell takes the
// item, and anything else sends it back to the cell it came from.
void MergeSystem::DropItem(Item& item) {
    auto& cell = *grid->GetClosestCell(PointerPoint());
    if (const auto other = cell.Child().As<Item>(); other && !other->IsToBeMerged() && AreAlike(item, *other)) {
        StartMerge(item, *other);
        return;
    }

    if (cell.IsFree()) {
        MoveToFreeCell(item, cell);
    } else {
        item.MoveBackToCell(responsiveness);
    }
    OnItemDropped.Raise(item);
}

void MergeSystem::OnInputActivityChanged(bool isEnabled) {
    // With input off the release would never be heard.
    if (!isEnabled) LetGo();
}

void MergeSystem::LetGo() {
    CancelPick();
    // What was dropped lands at once, because a round that is starting takes each drink from where it stands.
    for (const auto& [item, partner, cell] : std::exchange(landings, {})) {
        if (!item) continue;
        item->Stop();
        if (partner) {
            // The list was emptied before the loop, so the delayed call from StartMerge finds no
            // landing and does not merge this pair again.
            Merge(*item, *partner);
            continue;
        }
        // A merge whose partner has gone also ends up here. It has no target cell, so the item
        // returns to its own, unmarked and free to be picked again.
        item->SetToBeMerged(false);
        if (cell && cell->IsFree()) {
            cell->Attach(*item);
        } else {
            item->Object().SetPosition(item->GetCell()->Position());
        }
    }
}

void MergeSystem::CancelPick() {
    // Does nothing when no item is held, so LetGo can call it at any time.
    if (!std::exchange(isItemPicked, false)) return;
    // At once, for the same reason.
    if (pickedItem) pickedItem->Object().SetPosition(pickedItem->GetCell()->Position());
    HideSellAreas();
    FadeOutHighlights();
}

// The entry works as a claim on the landing: it can be removed once, so of two paths that try to
// finish the same merge only the first gets true.
bool MergeSystem::Land(const Item& item) {
    return std::erase_if(landings, [&](const Landing& landing) { return landing.item.Get() == &item; }) > 0;
}

void MergeSystem::MoveToFreeCell(Item& item, Cell& cell) {
    landings.push_back({item, nullptr, cell});
    item.MoveTo(cell.Position(), responsiveness, [this, item = Ref(item), cell = Ref(cell)] {
        // Until Attach the item still belongs to its old cell, which is where MoveBackToCell takes
        // it if the target has been filled.
        Land(*item);
        // A box, a ghost or a purchase may have come first.
        if (cell->IsFree()) {
            cell->Attach(*item);
        } else {
            item->MoveBackToCell(responsiveness);
        }
    });
}

void MergeSystem::StartMerge(Item& currentItem, Item& staticItem) {
    landings.push_back({currentItem, staticItem, nullptr});
    // The marks keep both items from being picked, and keep another drop from choosing the waiting
    // one as its partner.
    currentItem.SetToBeMerged(true);
    staticItem.SetToBeMerged(true);
    currentItem.MoveTo(staticItem.GetCell()->Position(), responsiveness, {});
    // Not the move's own callback: another move can replace that one, and both items would stay marked for good.
    tween::Delay(*this, responsiveness, [this, current = Ref(currentItem), other = Ref(staticItem)] {
        if (current && other && Land(*current)) Merge(*current, *other);
    });
}

void MergeSystem::Merge(Item& currentItem, Item& staticItem) {
    // Cell, level and kind are read before both items are destroyed. Two items of level 3 become
    // one of level 4 in the cell of the one that stood still.
    const auto cell = staticItem.GetCell();
    const int level = currentItem.Level() + 1;
    const bool areBoxes = dynamic_cast<BoxMergable*>(&currentItem) != nullptr;
    currentItem.Destruct();
    staticItem.Destruct();

    auto& newItem = areBoxes ? *SpawnBox(level, cell) : *SpawnItem(level, cell);
    if (areBoxes) OnBoxesMerge.Raise(newItem);
    newItem.Popup();
    OnMerge.Raise(newItem);
    VibrationController::Instance->TriggerMediumImpact();

    // A merge that lands as the board closes, at the start of a round, say, celebrates once the board is back.
    if (PlayerController::Instance->IsBoardOpen()) {
        Offer(newItem, level);
    } else {
        // There is room for one offer, so a later merge replaces an earlier one.
        postponedOffer = {newItem, level};
    }
}

void MergeSystem::Offer(Item& newItem, int level) {
    if (!TryToOpenNewItemWindow(newItem, level)) TryToOpenUpgradeDrinkWindow(newItem);
}

void MergeSystem::TryToMakePostponedOffer() {
    if (!postponedOffer.item || !PlayerController::Instance->IsBoardOpen()) return;

    // Emptied before the offer is made, so that the next frame does not repeat it.
    const auto [item, level] = std::exchange(postponedOffer, {});
    Offer(*item, level);
}

void MergeSystem::HideSellAreas() {
    for (const auto& area : sellAreas) area->Hide();
}

void MergeSystem::FadeOutHighlights() {
    for (const auto& cell : grid->Cells()) cell->DeHighlightBg();
}

}  // namespace Tavrono::MergeSystem
