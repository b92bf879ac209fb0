/*
 * Tells a tap from a drag by timing the board's pick and drop events. A pick of this box sets a
 * flag that a timer clears, and a drop while the flag is set opens the box. Opening destructs the
 * box, spawns the drink and then announces it through OnUnpacked.
 */
#include "merge/items/BoxMergable.h"

#include "level/GameManager.h"
#include "level/VibrationController.h"
#include "merge/MergeSystem.h"
#include "ui/effects/ParticlesController.h"

namespace {

/// Real time from the press to the release.
constexpr float TapSeconds = 0.2f;

MergeSystem& Board() {
    return GameManager::Instance->MergeSystem();
}

bool HasBoard() {
    return GameManager::Instance && GameManager::Instance->mergeSystem;
}

}  // namespace

void BoxMergable::OnEnable() {
    Board().OnItemPicked.Add(*this, &BoxMergable::OnItemPicked);
    Board().OnItemDropped.Add(*this, &BoxMergable::OnItemDropped);
}

void BoxMergable::OnDisable() {
    // The manager or its board may be gone before the box is disabled.
    if (!HasBoard()) return;

    Board().OnItemPicked.RemoveAll(*this);
    Board().OnItemDropped.RemoveAll(*this);
}

void BoxMergable::OnDestroy() {
    Item::OnDestroy();
    tween::Kill(*this);
    // A box that has just been sold still hears of the drop that sold it.
    isUnpackedInvoked = false;
}

void BoxMergable::OnItemPicked(Item& item) {
    // The board reports each pick to all enabled boxes, so each one looks for itself.
    if (&item == this) InvokeUnpack();
}

void BoxMergable::OnItemDropped(Item& item) {
    if (&item == this && isUnpackedInvoked) Unpack();
}

void BoxMergable::InvokeUnpack() {
    isUnpackedInvoked = true;
    // Without this, the timer of a press at 0 s would cut a second press at 0.15 s short after
    // 0.05 s.
    tween::Kill(*this);
    // A box held longer than 0.2 s loses the flag, so its drop counts as a drag. Unscaled time
    // keeps that limit the same when the game is slowed or paused.
    tween::Delay(*this, TapSeconds, [this] { isUnpackedInvoked = false; }).SetId(*this).Unscaled();
}

void BoxMergable::Unpack() {
    Destruct();
    auto& drink = *Board().SpawnItem(Level() + 1, GetCell());
    ParticlesController::Instance->SmokePs().Play(drink.Object().Position());
    VibrationController::Instance->TriggerLightImpact();
    OnUnpacked.Raise(drink);
}

void BoxMergable::Destruct() {
    // Comes off the board's list while the box is still whole, before the base class destructs it.
    Board().RemoveBox(*this);
    Item::Destruct();
}
