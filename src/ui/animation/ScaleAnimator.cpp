/*
 * Adds a sine to the waking scale: amplitude 0.1 around 1 swings from 0.9 to 1.1.
 */
#include "ui/animation/ScaleAnimator.h"

#include <cmath>

void ScaleAnimator::OnWake() {
    initialScale = Object().LocalScale();
}

void ScaleAnimator::OnLateUpdate() {
    Object().SetLocalScale(initialScale + amplitude * static_cast<float>(std::sin(frequency * Time::Now())));
}
