/*
 * Keeps a list of the items inside its trigger and sells one when the board reports it dropped
 * there. Trigger events and Item::OnDestroyed maintain the list, and the board's OnItemDropped
 * leads to TrySell. Show activates the object, which subscribes these handlers. Hide deactivates
 * it after the fade, so a drop during the fade is still heard.
 */
#include "merge/SellArea.h"

#include "engine/canvas/CanvasGroup.h"
#include "level/CurrencyController.h"
#include "merge/MergeSystem.h"
#include "merge/items/Item.h"
#include "ui/effects/AttractableParticlesSystemUI.h"
#include "ui/windows/UI.h"

namespace Tavrono::MergeSystem {
namespace {

constexpr int CoinsOfASale = 8;

}  // namespace

void SellArea::Describe(engine::Fields& fields) {
    fields("fadeDuration", fadeDuration);
}

void SellArea::Initialize(MergeSystem& board) {
    mergeSystem = board;
}

void SellArea::OnEnable() {
    Item::OnDestroyed.Add(*this, &SellArea::RemoveItem);
    // The board may still be unset at the first enabling. After Initialize, the next enabling
    // subscribes to it.
    if (mergeSystem) mergeSystem->OnItemDropped.Add(*this, &SellArea::TrySell);
}

void SellArea::OnStart() {
    HideNow();
}

void SellArea::OnDisable() {
    Item::OnDestroyed.RemoveAll(*this);
    if (mergeSystem) mergeSystem->OnItemDropped.RemoveAll(*this);
    // A hidden trigger does not hear its items leave.
    items.clear();
}

void SellArea::Show() {
    Object().SetActive(true);
    // Stops a running Hide, whose completion would otherwise deactivate the area that was just
    // shown.
    tween::Kill(*this);
    tween::Fade(*canvasGroup, 1, fadeDuration).SetId(*this);
}

void SellArea::Hide() {
    tween::Kill(*this);
    tween::Fade(*canvasGroup, 0, fadeDuration).SetId(*this).OnComplete([this] { HideNow(); });
}

void SellArea::HideNow() {
    canvasGroup->SetAlpha(0);
    Object().SetActive(false);
}

bool SellArea::IsInSellArea(Item& item) const {
    return std::ranges::count(items, Ref(item)) > 0;
}

void SellArea::AddItem(Item& item) {
    if (!IsInSellArea(item)) items.emplace_back(item);
}

void SellArea::RemoveItem(Item& item) {
    std::erase(items, Ref(item));
}

void SellArea::OnTriggerEnter(engine::Collider& other) {
    if (auto* item = ItemOf(other)) AddItem(*item);
}

void SellArea::OnTriggerExit(engine::Collider& other) {
    if (auto* item = ItemOf(other)) RemoveItem(*item);
}

Item* SellArea::ItemOf(const engine::Collider& collider) const {
    // Tests the bit of the object's layer in the mask: with mask 8, layer 3 gives 8 >> 3 & 1 = 1,
    // and layer 2 gives 0. The board must be set by then.
    const bool isOnItemsLayer = mergeSystem->MergeItemsLayer() >> collider.Object().layer & 1;
    return isOnItemsLayer ? collider.Object().Find<Item>() : nullptr;
}

void SellArea::TrySell(Item& item) {
    if (!IsInSellArea(item)) return;

    CurrencyController::Instance->Gold().Add(mergeSystem->GetPrice(item.Level()) / 2);
    // The position is read before Destruct gives the item up.
    UI::Instance->AttractablePSGold().Play(item.Object().Position(), CoinsOfASale);
    item.Destruct();
}

}  // namespace Tavrono::MergeSystem
