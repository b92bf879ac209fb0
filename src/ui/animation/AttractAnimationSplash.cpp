/*
 * Loops a growing, fading ripple until stopped, then fades it out quickly and deactivates the
 * object.
 */
#include "ui/animation/AttractAnimationSplash.h"

#include "engine/canvas/Image.h"

void AttractAnimationSplash::OnInitialize() {
    initialScale = Object().LocalScale();
    initialColor = image->GetColor();
}

void AttractAnimationSplash::StartAnimation() {
    // Activated first: that enables the animation, and so may start it too.
    Object().SetActive(true);
    // Clears a loop that the activation may have started, so that two never run together.
    AttractAnimation::StartAnimation();
    NewSequence()
        .SetLoops(tween::Forever)
        .AppendCallback([this] {
            // Each loop ends enlarged and transparent, so the next must first restore both.
            // finalScale is an absolute scale, not a multiple of this one.
            Object().SetLocalScale(initialScale);
            image->SetColor(initialColor);
        })
        .AppendInterval(delay)
        .Append(tween::Scale(Object(), finalScale, duration))
        .Join(tween::Fade(*image, 0, duration));
}

void AttractAnimationSplash::StopAnimation() {
    AttractAnimation::StopAnimation();
    NewSequence().Append(tween::Fade(*image, 0, stopDuration)).OnComplete([this] { Object().SetActive(false); });
}
