/*
 * A press resets the flags, leaving or dragging spoils it, and the release reads them to choose
 * between a click, a failed press and an inactive tap. OnUpdate separately turns changes of
 * isInteractive into calls to the look hooks.
 */
#include "ui/buttons/BaseButton.h"

#include "engine/canvas/ScrollView.h"

void BaseButton::OnPointerDown(const engine::PointerEvent&) {
    // Also while not interactive: an earlier press must not decide what this one's release does.
    isDragged = false;
    // A press begun while inactive cannot become a click, even if the button turns interactive
    // before the release.
    isHovered = isInteractive;
    if (!isInteractive) return;

    isClicked = false;
    Down();
    OnClickDown.Raise();
}

void BaseButton::OnPointerExit(const engine::PointerEvent&) {
    // Only a new press sets this again, so sliding back onto the button does not rescue the click.
    if (isInteractive) isHovered = false;
}

void BaseButton::OnPointerUp(const engine::PointerEvent&) {
    if (!isInteractive) {
        if (!isDragged) OnClickUpInactive.Raise();
    } else if (isHovered && !isDragged) {
        Up();
        // Set before the event, so handlers already see IsClicked() return true.
        isClicked = true;
        onClicked.Raise();
    } else {
        FailedUp();
    }
}

void BaseButton::OnBeginDrag(const engine::PointerEvent& event) {
    if (auto* scrollView = ActiveScrollView()) scrollView->OnBeginDrag(event);
}

void BaseButton::OnDrag(const engine::PointerEvent& event) {
    if (dragCheck) isDragged = true;
    if (auto* scrollView = ActiveScrollView()) scrollView->OnDrag(event);
}

void BaseButton::OnEndDrag(const engine::PointerEvent& event) {
    if (auto* scrollView = ActiveScrollView()) scrollView->OnEndDrag(event);
}

void BaseButton::OnUpdate() {
    if (isInteractive == isInteractiveChanged) return;

    isInteractiveChanged = isInteractive;
    if (isInteractive) {
        ToInteractive();
    } else {
        ToNonInteractive();
    }
}

engine::ScrollView* BaseButton::ActiveScrollView() const {
    return parentScrollRect && parentScrollRect->Object().IsActiveInScene() ? parentScrollRect.Get() : nullptr;
}
