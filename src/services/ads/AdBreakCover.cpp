/*
 * Covers the screen, holds the player's input and counts down in real time, then runs the action
 * given to Open. The countdown, the continue button and the ads being switched off all end in
 * Close, which lets only the first of them through. CloseNow is the short way out, used on waking
 * to start hidden.
 */
#include "services/ads/AdBreakCover.h"

#include <utility>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/EventSystem.h"
#include "engine/data/Fields.h"
#include "level/input/PlayerController.h"
#include "services/ads/LevelPlayManager.h"
#include "ui/buttons/HyperCasualButton.h"
#include "ui/widgets/ProgressBar.h"

namespace {

constexpr float FadeDuration = 0.2f;

}  // namespace

void AdBreakCover::Describe(engine::Fields& fields) {
    fields("autoCloseDelay", autoCloseDelay);
    // OnUpdate divides by this delay to fill the bar.
    fields.Require(autoCloseDelay > 0, "autoCloseDelay", "must be above 0");
}

void AdBreakCover::OnWake() {
    Instance = *this;
    CloseNow();
}

void AdBreakCover::OnEnable() {
    continueButton->onClicked.Add(*this, &AdBreakCover::Close);
    LevelPlayManager::OnAdsChanged.Add(*this, &AdBreakCover::OnAdsChanged);
}

void AdBreakCover::OnDisable() {
    continueButton->onClicked.RemoveAll(*this);
    LevelPlayManager::OnAdsChanged.RemoveAll(*this);
}

void AdBreakCover::OnUpdate() {
    if (isAutoCloseStarted) {
        currentAutoCloseDelay -= Time::UnscaledDelta();
        if (currentAutoCloseDelay <= 0) Close();
    }
    // With a delay of 1 second and 0.25 left, the bar stands at 0.75. Once stopped, the time left
    // is 0 and the bar is full.
    progressBar->UpdateFillNow(1 - currentAutoCloseDelay / autoCloseDelay);
}

void AdBreakCover::Open(Callback action) {
    isOpen = true;
    Object().SetActive(true);
    FadeTo(1);
    HoldControls();
    StartAutoClose();
    onClose = std::move(action);
}

void AdBreakCover::HoldControls() {
    auto& gate = *PlayerController::Instance;
    const bool wasEnabled = gate.IsEnabled();
    gate.Disable();
    wereControlsEnabledOnOpen = wasEnabled;
    // Added after Disable, so that the cover's own switching off is not recorded as the state to
    // go back to.
    gate.OnActivityChanged.Add(*this, &AdBreakCover::OnControlsChanged);
}

void AdBreakCover::OnControlsChanged(bool areEnabled) {
    if (isOpen) wereControlsEnabledOnOpen = areEnabled;
}

void AdBreakCover::OnAdsChanged() {
    // Closing this way still runs the waiting action.
    if (!LevelPlayManager::Instance->GetAdsData().AreAdsEnabled) Close();
}

void AdBreakCover::Close() {
    // A tap during the fade must not put the gate back a second time: the game has gone on.
    if (!isOpen) return;

    // Cleared before the gate is put back, so that OnControlsChanged ignores that change, and a
    // Close called from the action does nothing.
    isOpen = false;
    // A hurried second tap on the continue button must not press what the cover uncovers.
    engine::EventSystem::Current().HoldPresses();
    FadeTo(0).OnComplete([this] { Object().SetActive(false); });
    wereControlsEnabledOnOpen ? PlayerController::Instance->Enable() : PlayerController::Instance->Disable();
    StopAutoClose();
    // Emptied before the call, so that an action which opens the cover again does not lose its new
    // action. It runs last, when the gate is already restored.
    if (const auto action = std::exchange(onClose, {})) action();
}

void AdBreakCover::CloseNow() {
    if (isOpen) engine::EventSystem::Current().HoldPresses();
    isOpen = false;
    tween::Kill(*this);
    canvasGroup->SetAlpha(0);
    Object().SetActive(false);
    StopAutoClose();
}

tween::Tween AdBreakCover::FadeTo(float alpha) {
    tween::Kill(*this);
    return tween::Fade(*canvasGroup, alpha, FadeDuration).SetId(*this).Unscaled();
}

void AdBreakCover::StartAutoClose() {
    currentAutoCloseDelay = autoCloseDelay;
    isAutoCloseStarted = true;
}

void AdBreakCover::StopAutoClose() {
    currentAutoCloseDelay = 0;
    isAutoCloseStarted = false;
}

void AdBreakCover::PauseAutoClose() {
    // Keeps the time left, unlike StopAutoClose, so ContinueAutoClose goes on from there and not
    // from the full delay.
    if (isOpen) isAutoCloseStarted = false;
}

void AdBreakCover::ContinueAutoClose() {
    if (isOpen) isAutoCloseStarted = true;
}
