// The attention animations that swell their object: an endless pulse, and a single pop.
#pragma once

#include "ui/animation/AttractAnimation.h"

class AttractAnimationSwell : public AttractAnimation {
public:
    float scaleMultiplier = 1.1f;

    void StopAnimation() override;

protected:
    void OnInitialize() override;
    tween::Tween StartSwell(float multiplier);

private:
    Vector3 initialScale{1};
};

/// Endless, on real time.
class AttractAnimationScale : public AttractAnimationSwell {
public:
    void StartAnimation() override;
};

/// Once, on game time.
class AttractAnimationPopup : public AttractAnimationSwell {
public:
    void StartAnimation() override { StartSwell(scaleMultiplier); }
    void StartAnimation(float multiplier) { StartSwell(multiplier); }
};
