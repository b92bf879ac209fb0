#include "services/ads/NoConnectionWindow.h"

#include "engine/canvas/CanvasGroup.h"

namespace {

constexpr float FadeDuration = 0.3f;

}  // namespace

void NoConnectionWindow::Show() {
    isShown = true;
    FadeTo(1);
}

void NoConnectionWindow::Hide() {
    isShown = false;
    FadeTo(0).OnComplete([this] { HideNow(); });
}

void NoConnectionWindow::HideNow() {
    isShown = false;
    tween::Kill(*this);
    Object().SetActive(false);
    canvasGroup->SetAlpha(0);
}

tween::Tween NoConnectionWindow::FadeTo(float alpha) {
    Object().SetActive(true);
    tween::Kill(*this);
    return tween::Fade(*canvasGroup, alpha, FadeDuration).SetId(*this);
}
