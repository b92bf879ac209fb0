/*
 * Fades a panel through its canvas group and keeps two flags: isHidden changes as soon as a call
 * is made, while isShown is set after two seconds on screen and then stays set.
 */
#include "ui/popups/HintPopup.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/EventSystem.h"
#include "ui/buttons/HyperCasualButton.h"

namespace {

constexpr float ReadingTime = 2;

}  // namespace

void HintPopup::OnEnable() {
    closeButton->onClicked.Add(*this, &HintPopup::Hide);
}

void HintPopup::OnDisable() {
    if (closeButton) closeButton->onClicked.Remove(*this, &HintPopup::Hide);
}

void HintPopup::Show() {
    ShowNow();
    tween::Kill(*canvasGroup);
    tween::Fade(*canvasGroup, 1, fadeDuration);
    // The timer has the key that Hide kills, so a hint closed within two seconds does not count as
    // read.
    tween::Delay(*this, ReadingTime, [this] { isShown = true; }).SetId(*canvasGroup).Unscaled();
}

void HintPopup::ShowNow() {
    isHidden = false;
    Object().SetActive(true);
}

void HintPopup::Hide() {
    // A hurried second tap on the close button must not reach the board under the hint.
    if (!isHidden) engine::EventSystem::Current().HoldPresses();
    // Set after the test above, so repeated calls during the fade do not hold presses again.
    isHidden = true;
    tween::Kill(*canvasGroup);
    tween::Fade(*canvasGroup, 0, fadeDuration).SetId(*canvasGroup).OnComplete([this] { HideNow(); });
}

void HintPopup::HideNow() {
    isHidden = true;
    Object().SetActive(false);
    canvasGroup->SetAlpha(0);
}
