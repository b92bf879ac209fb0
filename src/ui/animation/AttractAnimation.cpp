/*
 * Holds the life cycle that the attention animations share: starting and stopping both initialize
 * once, kill the running tweens and set the flag, after which a subclass adds its own sequence.
 */
#include "ui/animation/AttractAnimation.h"

void AttractAnimation::OnEnable() {
    if (autoPlay) StartAnimation();
}

void AttractAnimation::OnDisable() {
    if (autoPlay) StopAnimation();
}

void AttractAnimation::TryInitialize() {
    // The flag is set before OnInitialize runs, so a call that comes back here from inside it
    // returns at once.
    if (!std::exchange(isInitialized, true)) OnInitialize();
}

void AttractAnimation::StartAnimation() {
    TryInitialize();
    KillTweens();
    isPlaying = true;
}

void AttractAnimation::StopAnimation() {
    TryInitialize();
    KillTweens();
    isPlaying = false;
}

tween::Tween AttractAnimation::NewSequence() {
    return tween::Sequence(*this).SetId(InstanceId());
}

void AttractAnimation::KillTweens() {
    tween::Kill(InstanceId());
}
