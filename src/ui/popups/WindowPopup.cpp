/*
 * The panel grows to full size and then its dimmer fades in; on closing the dimmer goes at once
 * and the panel shrinks before it is switched off. Both animations carry the popup as their id, so
 * starting one replaces the other.
 */
#include "ui/popups/WindowPopup.h"

#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Image.h"
#include "ui/buttons/HyperCasualButton.h"

namespace {

constexpr float StepTime = 0.15f;
constexpr float DimmerAlpha = 0.9f;

}  // namespace

void WindowPopup::OnEnable() {
    closeButton->onClicked.Add(*this, &WindowPopup::OnCloseButtonClick);
}

void WindowPopup::OnDisable() {
    // The button may already be gone when the popup is disabled, for instance during teardown.
    if (closeButton) closeButton->onClicked.Remove(*this, &WindowPopup::OnCloseButtonClick);
}

void WindowPopup::Open() {
    Object().SetActive(true);
    dimmer->Object().SetActive(true);
    // A close still in progress would otherwise end by switching off the panel that was just
    // opened.
    tween::Kill(*this);
    tween::Sequence(*this)
        .SetId(*this)
        .Append(tween::Scale(Object(), 1.0f, StepTime))
        .Append(tween::Fade(*dimmer, DimmerAlpha, StepTime));
}

void WindowPopup::Close() {
    // The dimmer is up while the popup is open. A hurried second tap must not press what the popup uncovers.
    if (dimmer->Object().IsActive()) engine::EventSystem::Current().HoldPresses();
    tween::Kill(*this);
    tween::Scale(Object(), 0.0f, StepTime).SetId(*this).OnComplete([this] { CloseNow(); });
    HideDimmer();
}

void WindowPopup::CloseNow() {
    // Leaves the panel at zero, so that the next Open grows it from nothing.
    Object().SetLocalScale(0);
    HideDimmer();
    Object().SetActive(false);
}

void WindowPopup::HideDimmer() {
    dimmer->Object().SetActive(false);
    dimmer->SetAlpha(0);
}
