/*
 * Scales and fades a bubble together, one transition at a time. Show, Hide and HideNow each kill
 * the running tween under the same key, so the latest call wins.
 */
#include "ui/popups/InfoPopup.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Label.h"
#include "ui/buttons/HyperCasualButton.h"

namespace {

constexpr float PopScale = 1.05f;

}  // namespace

void InfoPopup::OnEnable() {
    if (closeButton) closeButton->onClicked.Add(*this, &InfoPopup::Hide);
}

void InfoPopup::OnDisable() {
    if (closeButton) closeButton->onClicked.Remove(*this, &InfoPopup::Hide);
}

void InfoPopup::Show() {
    Object().SetActive(true);
    // A Hide still under way would otherwise deactivate the object on completing.
    tween::Kill(*this);
    // With the default duration the bubble grows for 0.2 seconds after the delay, then settles
    // from 1.05 to 1 in another 0.2.
    tween::Sequence(*this)
        .SetId(*this)
        .Unscaled()
        .AppendInterval(showDelay)
        .Append(tween::Scale(*popup, PopScale, animationsDuration))
        .Join(tween::Fade(*canvasGroup, 1, animationsDuration))
        .Append(tween::Scale(*popup, 1.0f, animationsDuration));
}

void InfoPopup::Show(const std::string& text) {
    SetText(text);
    Show();
}

void InfoPopup::SetText(const std::string& text) {
    textField->SetText(text);
}

void InfoPopup::Hide() {
    tween::Kill(*this);
    tween::Sequence(*this)
        .SetId(*this)
        .Unscaled()
        .Append(tween::Scale(*popup, 0.0f, animationsDuration))
        .Join(tween::Fade(*canvasGroup, 0, animationsDuration))
        .OnComplete([this] { Object().SetActive(false); });
}

void InfoPopup::HideNow() {
    tween::Kill(*this);
    Object().SetActive(false);
    // Zero scale and alpha let the next Show start from nothing.
    popup->SetLocalScale(0);
    canvasGroup->SetAlpha(0);
}
