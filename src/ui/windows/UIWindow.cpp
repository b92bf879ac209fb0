/*
 * Opens and closes windows, at once or animated, and keeps them exclusive through a global event:
 * an opening window raises it, and each other open window answers in MakeWayFor by closing itself.
 * The open flag, the hooks and the events change right away in both manners; just the alpha, the
 * scale and the final deactivation wait for the animation. The static list of windows serves to
 * find those still visible.
 */
#include "ui/windows/UIWindow.h"

#include <algorithm>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/EventSystem.h"
#include "foundation/math/EasingFunctionsSingle.h"

namespace {

constexpr Vector3 OpenScale{1};
constexpr Vector3 ClosedScale{0.9f};

}  // namespace

void UIWindow::OnWake() {
    OnOpenGlobal.Add(*this, &UIWindow::MakeWayFor);
    std::erase_if(windows, [](const Ref<UIWindow>& window) { return !window; });
    windows.emplace_back(*this);
}

void UIWindow::OnStart() {
    if (closeOnStart) {
        // Runs RemoveEvents and Close on a window that may never have been opened, so overrides
        // must cope with that.
        CloseNow();
    } else {
        OpenNow();
        PreviousWindow = *this;
    }
}

void UIWindow::OnDestroy() {
    OnOpenGlobal.Remove(*this, &UIWindow::MakeWayFor);
    std::erase(windows, Ref(*this));
    // A window closed earlier has run this already, so RemoveEvents must bear a second call.
    RemoveEvents();
}

bool UIWindow::IsAnyShownBesides(const UIWindow& window) {
    return std::ranges::any_of(
        windows, [&](const Ref<UIWindow>& other) { return other && other.Get() != &window && other->IsShown(); });
}

engine::CanvasGroup& UIWindow::GetCanvasGroup() const {
    return Object().Get<engine::CanvasGroup>();
}

void UIWindow::OpenNow() {
    Object().SetActive(true);
    // A fade-out still running would go on lowering the alpha and at last deactivate the window.
    StopMenuAnimation();
    GetCanvasGroup().SetAlpha(1);
    Object().SetLocalScale(OpenScale);
    FinishOpening();
}

void UIWindow::OpenAnimated() {
    Object().SetActive(true);
    StartMenuAnimation(1, OpenScale);
    FinishOpening();
}

void UIWindow::CloseNow() {
    StopMenuAnimation();
    GetCanvasGroup().SetAlpha(0);
    Object().SetLocalScale(ClosedScale);
    Object().SetActive(false);
    FinishClosing();
}

void UIWindow::CloseAnimated() {
    StartMenuAnimation(0, ClosedScale);
    FinishClosing();
}

void UIWindow::FinishOpening() {
    isOpen = true;
    // Comes before this window's own hooks, so that the others have closed, and PreviousWindow is
    // set, by the time Open runs.
    OnOpenGlobal.Raise(*this);
    SignEvents();
    Open();
    OnOpen.Raise();
}

void UIWindow::FinishClosing() {
    // A hurried second tap on the way out must not press what the window uncovers, nor the window that comes next.
    if (isOpen) engine::EventSystem::Current().HoldPresses();
    isOpen = false;
    RemoveEvents();
    Close();
    OnClose.Raise();
}

void UIWindow::MakeWayFor(UIWindow& opening) {
    // A window that is already fading out counts as closed, so it neither restarts its fade nor
    // becomes PreviousWindow.
    if (&opening == this || !isOpen) return;

    CloseAnimated();
    PreviousWindow = *this;
}

void UIWindow::StartMenuAnimation(float endAlpha, Vector3 endScale) {
    StopMenuAnimation();
    menuAnimation = StartRoutine(MenuAnimation(endAlpha, endScale));
}

void UIWindow::StopMenuAnimation() {
    menuAnimation.Stop();
}

engine::Routine UIWindow::MenuAnimation(float endAlpha, Vector3 endScale) {
    auto& group = GetCanvasGroup();
    // Starting from the present values lets an animation that replaces another turn round without
    // a jump.
    const float startAlpha = group.Alpha();
    const Vector3 startScale = Object().LocalScale();

    // The time grows before it is used, so the last pass reaches the end: with animTime 0.5 and
    // frames of 0.2 s the ratios are 0.4, 0.8 and 1.2. With animTime 0 the loop would not run and
    // the alpha would stay as it was.
    for (float elapsed = 0; elapsed < animTime;) {
        elapsed += Time::UnscaledDelta();
        // Lerp clamps, which cuts off the ease's overshoot.
        const float progress = EasingFunctionsSingle::EaseOutBack(elapsed / animTime);
        group.SetAlpha(engine::Lerp(startAlpha, endAlpha, progress));
        Object().SetLocalScale(engine::Lerp(startScale, endScale, progress));
        co_await engine::NextFrame();
    }
    if (group.Alpha() <= 0) Object().SetActive(false);
}
