// Makes its object's scale breathe by a sine of game time.
#pragma once

#include "foundation/Vocabulary.h"

class ScaleAnimator : public Component {
public:
    float amplitude = 1;
    /// Radians per second.
    float frequency = 1;

private:
    void OnWake() override;
    void OnLateUpdate() override;

    Vector3 initialScale{1};
};
