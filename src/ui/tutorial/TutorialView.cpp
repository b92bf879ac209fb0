/*
 * Playing and being hidden are separate states with separate tweens: the loops carry the overlay's
 * object as their id, while the fades act on its canvas group. Either can be killed without
 * stopping the other.
 */
#include "ui/tutorial/TutorialView.h"

#include "engine/canvas/CanvasGroup.h"
#include "level/input/InputController.h"

void TutorialView::OnEnable() {
    if (autoPlay) Play();
}

void TutorialView::OnLateUpdate() {
    if (autoClose && !isHidden && InputController::Instance->GetPointerDownOnScene()) Hide();
}

void TutorialView::Play() {
    isPlaying = true;
}

void TutorialView::Stop() {
    isPlaying = false;
    tween::Kill(Object());
}

void TutorialView::Show() {
    // Activation comes first; it also runs OnEnable, which starts the animation when autoPlay is
    // set.
    ShowNow();
    FadeTo(1);
}

void TutorialView::ShowNow() {
    isHidden = false;
    Object().SetActive(true);
}

void TutorialView::Hide() {
    // Set before the fade, so that a further press during it does not start another Hide.
    isHidden = true;
    FadeTo(0).OnComplete([this] { HideNow(); });
}

void TutorialView::HideNow() {
    isHidden = true;
    Object().SetActive(false);
}

tween::Tween TutorialView::FadeTo(float alpha) {
    auto& canvasGroup = Object().Get<engine::CanvasGroup>();
    // A fade out that is still running would otherwise end in HideNow and switch off an overlay
    // just shown again.
    tween::Kill(canvasGroup);
    return tween::Fade(canvasGroup, alpha, fadeDuration);
}

tween::Tween TutorialView::NewLoop(tween::Loop loop) {
    return tween::Sequence(*this).SetId(Object()).SetLoops(tween::Forever, loop);
}
