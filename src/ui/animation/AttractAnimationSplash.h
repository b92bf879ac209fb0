// An endless ripple: its object grows while its image fades.
#pragma once

#include "ui/animation/AttractAnimation.h"

class AttractAnimationSplash : public AttractAnimation {
public:
    Ref<engine::Image> image;
    float finalScale = 2.5f;
    float stopDuration = 0.1f;

    void StartAnimation() override;
    void StopAnimation() override;

private:
    void OnInitialize() override;

    Vector3 initialScale{1};
    Color initialColor;
};
