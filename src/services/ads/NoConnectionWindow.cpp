/*
 * Fades the notice in and out under one tween id, so a new fade replaces the one in progress.
 */
#include "services/ads/NoConnectionWindow.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/EventSystem.h"

namespace {

constexpr float FadeDuration = 0.3f;

}  // namespace

void NoConnectionWindow::Show() {
    isShown = true;
    FadeTo(1);
}

void NoConnectionWindow::Hide() {
    // Must precede the change of isShown, which it reads. The HideNow after the fade then holds no
    // presses again.
    HoldPressesIfShown();
    isShown = false;
    FadeTo(0).OnComplete([this] { HideNow(); });
}

void NoConnectionWindow::HideNow() {
    HoldPressesIfShown();
    isShown = false;
    tween::Kill(*this);
    Object().SetActive(false);
    canvasGroup->SetAlpha(0);
}

void NoConnectionWindow::HoldPressesIfShown() const {
    if (isShown) engine::EventSystem::Current().HoldPresses();
}

tween::Tween NoConnectionWindow::FadeTo(float alpha) {
    // The object may be inactive from an earlier HideNow.
    Object().SetActive(true);
    tween::Kill(*this);
    return tween::Fade(*canvasGroup, alpha, FadeDuration).SetId(*this);
}
