/*
 * Connects a button's inactive click to a bubble that starts hidden. A timer closes the bubble,
 * and so does a new press if that is allowed.
 */
#include "ui/popups/LockedButtonInfoShower.h"

#include "level/input/InputController.h"
#include "ui/buttons/HyperCasualButton.h"
#include "ui/popups/InfoPopup.h"

void LockedButtonInfoShower::OnWake() {
    button->OnClickUpInactive.Add(*this, &LockedButtonInfoShower::ShowInfoPopup);
    infoPopup->HideNow();
}

void LockedButtonInfoShower::OnUpdate() {
    if (autoClosePopupWithClick && InputController::Instance->GetPointerDown()) infoPopup->Hide();
}

void LockedButtonInfoShower::OnDestroy() {
    if (button) button->OnClickUpInactive.Remove(*this, &LockedButtonInfoShower::ShowInfoPopup);
}

void LockedButtonInfoShower::ShowInfoPopup() {
    if (isActive) infoPopup->Show();
    StartAutoHide();
}

void LockedButtonInfoShower::StartAutoHide() {
    if (autoCloseDelay <= 0) return;

    const auto id = Object().InstanceId();
    // A new tap restarts the wait: taps at 0 and 2 seconds with a delay of 2.5 hide the bubble at
    // 4.5.
    tween::Kill(id);
    tween::Delay(*this, autoCloseDelay, [this] { infoPopup->Hide(); }).SetId(id).Unscaled();
}
