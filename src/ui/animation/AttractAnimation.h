// Base of the animations that draw the eye to the object they sit on.
#pragma once

#include "foundation/Vocabulary.h"

class AttractAnimation : public Component {
public:
    /// Before each pulse.
    float delay = 0;
    float duration = 1;
    /// Starts when enabled and stops when disabled.
    bool autoPlay = true;

    float Duration() const { return duration; }
    bool IsPlaying() const { return isPlaying; }

    void TryInitialize();
    virtual void StartAnimation();
    virtual void StopAnimation();

protected:
    void OnWake() override { TryInitialize(); }
    void OnEnable() override;
    void OnDisable() override;

    /// Takes the looks at rest.
    virtual void OnInitialize() {}
    /// A sequence that the next start or stop kills.
    tween::Tween NewSequence();
    void KillTweens();

private:
    bool isInitialized = false;
    bool isPlaying = false;
};
