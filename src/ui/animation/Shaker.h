// Wiggles its object again and again while enabled, on real time.
#pragma once

#include "foundation/Vocabulary.h"

class Shaker : public Component {
public:
    /// Degrees.
    float rotationAmount = 10;
    float scaleAmount = 10;
    float duration = 0.5f;
    float delayBefore = 0;
    float delayAfter = 1;

    void PlayShake();
    /// Eases to no rotation at all, unlike StopShakeNow, which restores the one it woke with.
    void StopShake();
    void StopShakeNow();

private:
    void OnWake() override;
    void OnEnable() override { PlayShake(); }
    void OnDisable() override { StopShakeNow(); }

    Quaternion initialRotation = engine::NoRotation;
    Vector3 initialScale{1};
};
