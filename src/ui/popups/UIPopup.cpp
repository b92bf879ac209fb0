/*
 * Opens and closes a panel with a fade, and keeps a shared list of woken popups for IsAnyShown to
 * ask. The open state and the events change at the start of a transition, while Hide deactivates
 * the object only when its fade ends. A new transition kills the previous one, so reopening during
 * that fade also cancels the deactivation. A popup remembers whether it paused time itself, and
 * Hide resumes only that pause.
 */
#include "ui/popups/UIPopup.h"

#include <algorithm>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/EventSystem.h"
#include "services/application/TimeControllerMediator.h"
#include "ui/buttons/HyperCasualButton.h"

namespace {

constexpr float PopScale = 1.01f;
constexpr float PopTime = 0.1f;
constexpr float FadeOutTime = 0.2f;

}  // namespace

void UIPopup::OnWake() {
    std::erase_if(popups, [](const Ref<UIPopup>& popup) { return !popup; });
    popups.emplace_back(*this);
    if (content) contentInitialPosition = content->AnchoredPosition();
    HideNow();
    if (closeButton) closeButton->onClicked.Add(*this, &UIPopup::Hide);
}

void UIPopup::OnDestroy() {
    std::erase(popups, Ref(*this));
    if (closeButton) closeButton->onClicked.Remove(*this, &UIPopup::Hide);
}

bool UIPopup::IsAnyShown() {
    return std::ranges::any_of(popups, [](const Ref<UIPopup>& popup) { return popup && popup->IsShown(); });
}

SceneObject& UIPopup::CloseButtonTransform() const {
    return *closeButton->Object().Children().at(0);
}

void UIPopup::Show() {
    isOpen = true;
    Object().SetActive(true);
    SetTakesInput(true);
    NewTransition()
        .Append(tween::Fade(*canvasGroup, 1, PopTime))
        .Join(tween::Scale(Object(), PopScale, PopTime))
        .Append(tween::Scale(Object(), 1.0f, PopTime));

    OnOpened.Raise();
    OnShow();
    TryPauseTime();
}

void UIPopup::Hide() {
    // Must come before isOpen is cleared, or no presses would be held.
    HoldPressesIfOpen();
    isOpen = false;
    NewTransition().Append(tween::Fade(*canvasGroup, 0, FadeOutTime)).OnComplete([this] {
        // Until the fade ends the popup still blocks raycasts, so presses do not reach what lies
        // under it.
        SetTakesInput(false);
        Object().SetActive(false);
    });

    OnClosed.Raise();
    OnHide();
    TryResumeTime();
}

void UIPopup::HideNow() {
    HoldPressesIfOpen();
    isOpen = false;
    SetTakesInput(false);
    tween::Kill(*this);
    canvasGroup->SetAlpha(0);
    Object().SetActive(false);

    OnClosed.Raise();
    OnHide();
}

void UIPopup::HoldPressesIfOpen() const {
    if (isOpen) engine::EventSystem::Current().HoldPresses();
}

tween::Tween UIPopup::NewTransition() {
    // Keyed by number, so that subclasses can key their own tweens by the popup itself.
    tween::Kill(InstanceId());
    return tween::Sequence(*this).SetId(InstanceId()).Unscaled();
}

void UIPopup::SetTakesInput(bool takesInput) {
    canvasGroup->SetBlocksRaycasts(takesInput);
    canvasGroup->SetInteractable(takesInput);
}

void UIPopup::TryPauseTime() {
    // If popup B opens while A has time paused, B's isTimePaused stays false, and hiding B does
    // not resume the game under A.
    if (!autoPauseTime || TimeControllerMediator::IsPaused()) return;

    TimeControllerMediator::PauseTime();
    isTimePaused = true;
}

void UIPopup::TryResumeTime() {
    // The exchange clears the flag as it reads it, so a second Hide does not resume time again.
    if (std::exchange(isTimePaused, false)) TimeControllerMediator::PlayNormalTime();
}

void UIPopup::HideCloseButton() {
    closeButton->Deactivate();
    closeButton->BaseRect().SetActive(false);
}

void UIPopup::ShowCloseButton() {
    closeButton->Object().SetActive(true);
    closeButton->BaseRect().SetActive(true);
    closeButton->Activate();
}

// Goes back to the position recorded on waking; content must be assigned.
void UIPopup::ResetContentPosition() {
    SetContentPosition(contentInitialPosition);
}

void UIPopup::SetContentPosition(Vector2 anchoredPosition) {
    content->SetAnchoredPosition(anchoredPosition);
}
