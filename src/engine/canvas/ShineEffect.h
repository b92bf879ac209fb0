// A band of light that sweeps across the image on the same object, again and again, on real time.
#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace engine {

class ShineEffect : public Component {
public:
    /// Seconds of one sweep, and between two.
    float duration = 0.7f;
    float pause = 2.3f;
    /// Of the band, as a share of the way that it travels.
    float width = 0.22f;
    /// How far toward white the band's middle goes.
    float brightness = 0.5f;

    /// It plays from the start. Playing it while it plays changes nothing.
    void Play();
    void Stop() { isPlaying = false; }
    bool IsPlaying() const { return isPlaying; }

    /// From 0 to 1 during a sweep; none between sweeps, or while stopped or disabled.
    std::optional<float> Progress() const;

private:
    bool isPlaying = true;
    double startTime = 0;
};

}  // namespace engine
