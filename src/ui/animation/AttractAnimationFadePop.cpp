/*
 * Plays one flash and then deactivates the faded object. The base class here builds the sequences,
 * while the subclasses supply the object, the fade and the immediate hiding for a canvas group or
 * an image.
 */
#include "ui/animation/AttractAnimationFadePop.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"

namespace {

/// The share of the duration spent fading in.
constexpr float FadeInShare = 0.2f;

}  // namespace

void AttractAnimationFadePop::StartAnimation() {
    // Activated first: on the animation's own object that enables it, and so may start it too.
    TryInitialize();
    // Initialization has to come before this, since it hides the object and would undo the
    // activation.
    FadedObject().SetActive(true);
    // Kills whatever sequence the activation may have started, so only the one below plays. With a
    // duration of 1 it fades in for 0.2 seconds and out for 0.8.
    AttractAnimation::StartAnimation();
    NewSequence()
        .Append(FadeTo(1, duration * FadeInShare))
        .Append(FadeTo(0, duration * (1 - FadeInShare)))
        .OnComplete([this] { HideNow(); });
}

void AttractAnimationFadePop::StopAnimation() {
    AttractAnimation::StopAnimation();
    NewSequence().Append(FadeTo(0, duration)).OnComplete([this] { HideNow(); });
}

void AttractAnimationCanvasGroupFadePop::HideNow() {
    KillTweens();
    canvasGroup->SetAlpha(0);
    FadedObject().SetActive(false);
}

SceneObject& AttractAnimationCanvasGroupFadePop::FadedObject() const {
    return canvasGroup->Object();
}

tween::Tween AttractAnimationCanvasGroupFadePop::FadeTo(float alpha, float seconds) const {
    return tween::Fade(*canvasGroup, alpha, seconds);
}

void AttractAnimationTransparencyPop::HideNow() {
    image->SetAlpha(0);
    FadedObject().SetActive(false);
}

SceneObject& AttractAnimationTransparencyPop::FadedObject() const {
    return image->Object();
}

tween::Tween AttractAnimationTransparencyPop::FadeTo(float alpha, float seconds) const {
    return tween::Fade(*image, alpha, seconds);
}
