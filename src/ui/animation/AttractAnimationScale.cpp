/*
 * Builds the swelling from the scale remembered at initialization, so that repeated starts and
 * stops do not drift.
 */
#include "ui/animation/AttractAnimationScale.h"

void AttractAnimationSwell::OnInitialize() {
    initialScale = Object().LocalScale();
}

tween::Tween AttractAnimationSwell::StartSwell(float multiplier) {
    AttractAnimation::StartAnimation();
    // An interrupted pulse may have left the object enlarged. With multiplier 1.1 and duration 1,
    // it grows for 0.5 seconds and shrinks for 0.5.
    Object().SetLocalScale(initialScale);
    return NewSequence()
        .AppendInterval(delay)
        .Append(tween::Scale(Object(), initialScale * multiplier, duration / 2))
        .Append(tween::Scale(Object(), initialScale, duration / 2));
}

void AttractAnimationSwell::StopAnimation() {
    AttractAnimation::StopAnimation();
    NewSequence().Append(tween::Scale(Object(), initialScale, duration / 2));
}

void AttractAnimationScale::StartAnimation() {
    StartSwell(scaleMultiplier).SetLoops(tween::Forever).Unscaled();
}
