/*
 * Shows and hides a bubble that trades a video for a purchase. Events of the buy button, the close
 * button and the grid end in Show or Hide, which animate its scale. Show also starts a cooldown,
 * which holds back only the automatic showing and not the one asked for by a click. The reward
 * runs apart from all this: it credits the price and buys at once, whether the bubble is visible
 * or not.
 */
#include "ui/buttons/PopupBuyWithVideo.h"

#include <fmt/format.h>

#include "level/CurrencyController.h"
#include "level/GameManager.h"
#include "level/LevelController.h"
#include "merge/MergeSystem.h"
#include "merge/grid/Grid.h"
#include "services/analytics/AnalyticsMediator.h"
#include "ui/buttons/HyperCasualButtonRewardedVideo.h"

namespace {

constexpr int FirstLevelWithOffer = 3;
constexpr float ShownScale = 0.8f;
constexpr float ScaleDuration = 0.3f;

}  // namespace

void PopupBuyWithVideo::OnWake() {
    // The cooldown needs an id of its own, because ScaleTo kills the tweens under the component's
    // id. Killed along with them, the delay would leave isCoolingDown set.
    cooldownId = fmt::format("{0}.cooldown", Object().InstanceId());
    // Done on waking and not on enabling, since the bubble's object is inactive while hidden and
    // must still hear the events that bring it up.
    SignEvents();
    HideNow();
    SetActionWhenVideoIsWatched([this] { OnVideoWatched(); });
}

void PopupBuyWithVideo::SignEvents() {
    parentButton->OnBecameActive.Add(*this, &PopupBuyWithVideo::ParentButtonOnBecameActive);
    parentButton->OnBecameInactive.Add(*this, &PopupBuyWithVideo::ParentButtonOnBecameInactive);
    parentButton->OnClickUpInactive.Add(*this, &PopupBuyWithVideo::OnInactiveParentButtonClick);
    closeButton->OnClickDown.Add(*this, &PopupBuyWithVideo::OnCloseButtonClick);
    grid = GameManager::Instance->MergeSystem().GetGrid();
    grid->OnChange.Add(*this, &PopupBuyWithVideo::OnBoardChanged);
}

void PopupBuyWithVideo::OnDestroy() {
    RemoveEvents();
}

void PopupBuyWithVideo::RemoveEvents() {
    // On teardown each of these objects may be destroyed before the bubble, so each is checked by
    // itself.
    if (parentButton) {
        parentButton->OnBecameActive.Remove(*this, &PopupBuyWithVideo::ParentButtonOnBecameActive);
        parentButton->OnBecameInactive.Remove(*this, &PopupBuyWithVideo::ParentButtonOnBecameInactive);
        parentButton->OnClickUpInactive.Remove(*this, &PopupBuyWithVideo::OnInactiveParentButtonClick);
    }
    if (closeButton) closeButton->OnClickDown.Remove(*this, &PopupBuyWithVideo::OnCloseButtonClick);
    if (grid) grid->OnChange.Remove(*this, &PopupBuyWithVideo::OnBoardChanged);
}

void PopupBuyWithVideo::SetActionWhenVideoIsWatched(Callback action) {
    videoButton->SetActionWhenVideoIsWatched(std::move(action));
}

void PopupBuyWithVideo::ParentButtonOnBecameInactive() {
    if (grid->IsFree() && !isCoolingDown) Show();
}

void PopupBuyWithVideo::OnBoardChanged() {
    // A drink from the pocket, a ghost or another video can take the last cell while the offer stands.
    if (!isHidden && !grid->IsFree()) Hide();
}

void PopupBuyWithVideo::OnInactiveParentButtonClick() {
    // A visible bubble closes, and a hidden one opens only if the grid has a free cell. The
    // cooldown is not asked, as the player tapped on purpose.
    isHidden && grid->IsFree() ? Show() : Hide();
}

void PopupBuyWithVideo::Show() {
    // Returning here also leaves the cooldown unstarted.
    if (LevelController::Instance->CurrentLevel() < FirstLevelWithOffer) return;

    isHidden = false;
    ScaleTo(ShownScale);
    StartCooldown();
}

void PopupBuyWithVideo::Hide() {
    // Set when the shrinking begins, not when it ends, so a click during those 0.3 seconds already
    // counts as one on a hidden bubble.
    isHidden = true;
    ScaleTo(0).OnComplete([this] { HideNow(); });
}

void PopupBuyWithVideo::HideNow() {
    isHidden = true;
    Object().SetActive(false);
    Object().SetLocalScale(0);
}

tween::Tween PopupBuyWithVideo::ScaleTo(float scale) {
    // HideNow switched the object off, so it must be on again before it can be seen growing. The
    // old tween is killed because two would fight over the scale.
    Object().SetActive(true);
    tween::Kill(*this);
    return tween::Scale(Object(), scale, ScaleDuration).SetId(*this);
}

void PopupBuyWithVideo::StartCooldown() {
    // A running cooldown is not extended: with 20 seconds, a bubble shown again by a click at
    // second 15 still leaves the cooldown ending at 20.
    if (isCoolingDown) return;

    isCoolingDown = true;
    tween::Kill(cooldownId);
    tween::Delay(*this, cooldown, [this] { isCoolingDown = false; }).SetId(cooldownId).Unscaled();
}

void PopupBuyWithVideo::OnVideoWatched() {
    // The gold only passes through the purchase, which needs a free cell when the reward comes, not when it was asked.
    if (!grid->IsFree()) return;

    auto& board = GameManager::Instance->MergeSystem();
    // The gold is added first so that the purchase finds its price in the wallet.
    CurrencyController::Instance->Gold().Add(board.CurrentPrice());
    board.BuyItem();
    AnalyticsMediator::Instance->SendFreeBrimo();
}
