/*
 * Turns a switch with an animation or at once. Both ways begin with SetState, which stores the new
 * state, changes the text and stops a running slide; Slide or Snap then reads isOn to place the
 * handle and the fill.
 */
#include "ui/buttons/Toggle.h"

#include <fmt/format.h>

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"

namespace {

constexpr float SlideTime = 0.2f;

}  // namespace

void Toggle::ToggleOn() {
    SetState(true);
    // The fill has to be visible while it grows. ToggleOff does the reverse and hides it only
    // after it has shrunk.
    fill->Object().SetActive(true);
    Slide();
}

void Toggle::ToggleOff() {
    SetState(false);
    Slide().OnComplete([this] { fill->Object().SetActive(false); });
}

void Toggle::ToggleOnNow() {
    SetState(true);
    Snap();
}

void Toggle::ToggleOffNow() {
    SetState(false);
    Snap();
}

void Toggle::ToggleOpposite() {
    if (isOn) {
        ToggleOff();
    } else {
        ToggleOn();
    }
}

void Toggle::SetState(bool on) {
    // Has to be read before the first move, as a later reading could take the ON position or one
    // in mid-slide.
    if (!handleOffPosition) handleOffPosition = handle->AnchoredPosition().x;
    isOn = on;
    handleText->SetText(on ? "ON" : "OFF");
    tween::Kill(SlideId());
}

tween::Tween Toggle::Slide() {
    return tween::Sequence(*this)
        .SetId(SlideId())
        .Append(tween::AnchoredMove(*handle, tween::X, HandlePosition(), SlideTime).SetEase(Ease::OutBack))
        .Join(tween::Scale(fill->Object(), tween::X, isOn ? 1 : 0, SlideTime).SetEase(Ease::OutExpo));
}

void Toggle::Snap() {
    handle->SetAnchoredPosition({HandlePosition(), handle->AnchoredPosition().y});
    fill->Object().SetActive(isOn);
    fill->Object().SetLocalScale({isOn ? 1 : 0, 1, 1});
}

float Toggle::HandlePosition() const {
    // The two positions mirror each other around the anchor: OFF at -30 gives ON at 30.
    return isOn ? -*handleOffPosition : *handleOffPosition;
}

tween::Key Toggle::SlideId() const {
    // The instance id keeps one toggle from killing another's slide.
    return fmt::format("{}_toggle", InstanceId());
}
