/*
 * Runs a countdown toward the ghost's removal, which a watched video cuts short. Initialize builds
 * the drink under the ghost, puts the ghost in the cell and fills the ring, which UpdateFill then
 * drains. A click pauses the drain, and a closed or unavailable ad resumes it with the time that
 * was left. Reveal gives the cell to the drink before the ghost destructs.
 */
#include "merge/ghost/GhostDrinkAd.h"

#include "engine/canvas/Image.h"
#include "merge/MergeSystem.h"
#include "merge/grid/Cell.h"
#include "services/analytics/AnalyticsMediator.h"
#include "ui/buttons/HyperCasualButtonRewardedVideo.h"
#include "ui/effects/ParticlesController.h"

namespace {

/// For each unit that the ghost stands right of the middle.
constexpr float CanvasShift = -0.1f;

}  // namespace

void GhostDrinkAd::OnWake() {
    Item::OnWake();
    // Held from wake to destruction, unlike the two in OnEnable, so an ad that closes while the
    // ghost is disabled still resumes the countdown.
    videoButton->OnAdClosed.Add(*this, &GhostDrinkAd::StartCooldown);
}

void GhostDrinkAd::OnEnable() {
    videoButton->onClicked.Add(*this, &GhostDrinkAd::PauseForVideo);
    videoButton->OnAdUnavailableEvent.Add(*this, &GhostDrinkAd::StartCooldown);
}

void GhostDrinkAd::OnDisable() {
    if (!videoButton) return;

    videoButton->onClicked.RemoveAll(*this);
    videoButton->OnAdUnavailableEvent.RemoveAll(*this);
}

void GhostDrinkAd::OnDestroy() {
    Item::OnDestroy();
    if (videoButton) videoButton->OnAdClosed.RemoveAll(*this);
}

void GhostDrinkAd::Initialize(int offeredLevel, Cell& freeCell, MergeSystem& board) {
    mergeSystem = board;
    drinkLevel = offeredLevel;
    // The callback holds a Ref and tests it, because the ghost may be gone by the time the video
    // ends.
    videoButton->actionWhenVideoIsWatched = [ghost = Ref(*this)] {
        if (ghost && !ghost->Object().IsBeingDestroyed()) ghost->Reveal();
    };
    PrepareDrink();
    freeCell.Attach(*this);
    RestartCooldown();
    // Comes after Attach, which moves the ghost to the cell whose x is read here.
    UpdateCanvasPosition();
}

void GhostDrinkAd::PrepareDrink() {
    actualDrink = mergeSystem->DataDrinks().GetItemPrefab(drinkLevel).Instantiate(Object());
    actualDrink->Initialize();
    actualDrink->SetLevel(drinkLevel);
    actualDrink->MakeGhost(ghostMaterial);
}

void GhostDrinkAd::UpdateCanvasPosition() {
    const float x = Object().Position().x;
    if (x <= 0) return;

    auto position = canvas->LocalPosition();
    // A ghost at x = 2 gets a canvas offset of 2 * -0.1 = -0.2, back toward the middle.
    position.x = x * CanvasShift;
    canvas->SetLocalPosition(position);
}

void GhostDrinkAd::PauseForVideo() {
    // A video that was refused has been reported before the click is, and nothing would start the ring again.
    if (videoButton->CurrentState() != HyperCasualButtonVideo::State::Loading) StopCooldown();
}

void GhostDrinkAd::RestartCooldown() {
    StartCooldown();
    // StartCooldown alone only resumes, so the full time is set here.
    currentCooldown = cooldownDuration;
}

void GhostDrinkAd::UpdateFill() {
    if (!isCoolingDown) return;

    currentCooldown -= Time::Delta();
    // With 2 of 8 seconds left the ring shows 0.25. The last step can pass zero, hence the clamp.
    cooldownFill->SetFillAmount(engine::Clamp01(currentCooldown / cooldownDuration));
    if (currentCooldown <= 0) {
        OnCooledDown();
        StopCooldown();
    }
}

void GhostDrinkAd::Reveal() {
    ParticlesController::Instance->SmokePs().Play(Object().Position() + engine::axis::Up);
    AnalyticsMediator::Instance->SendGhostBrimoOpened();
    // Must precede Destruct, since the drink was created under the ghost and moves to the cell
    // only here.
    ShowDrink();
    mergeSystem->TryToOpenNewItemWindow(*actualDrink, drinkLevel);
    Destruct();
}

void GhostDrinkAd::ShowDrink() {
    GetCell()->Attach(*actualDrink);
    actualDrink->MakeNormal();
    mergeSystem->AddDrink(*actualDrink);
    // Comes last because the cell is looked up through the ghost above.
    SetCell(nullptr);
}
