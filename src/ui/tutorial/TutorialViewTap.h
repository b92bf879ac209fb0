// A finger that taps on the spot, with a circle that flashes at each tap.
#pragma once

#include "ui/tutorial/TutorialView.h"

class TutorialViewTap : public TutorialView {
public:
    Ref<RectObject> clickSplash;
    float fingerScaleMultiplier = 0.8f;
    float circleScaleMultiplier = 1;

    void Play() override;
};
