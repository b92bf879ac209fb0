// The state behind a Tween handle: one animated value, or a timeline of other tracks.
#pragma once

#include "engine/tween/Tween.h"

namespace engine::tween {

struct Track {
    struct Step {
        float start = 0;
        std::shared_ptr<Track> track;
    };

    /// With its delay and loops.
    float Length() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }
    bool IsOrphaned() const { return !owner.IsAlive() || id.IsDestroyedObject(); }

    /// Moves the playhead to `seconds` after the start. `root` is the outermost sequence; a callback may end it.
    void Seek(double seconds, const Track& root);
    void Kill();

    Lifetime owner;
    Key target;
    Key id;

    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    Loop loop = Loop::Restart;
    bool isUnscaled = false;

    std::function<Apply()> begin;
    Apply apply;
    /// In order of their starts.
    std::vector<Step> steps;
    float lastAppendedAt = 0;

    Tween::Callback onUpdate;
    Tween::Callback onComplete;
    Tween::Callback onKill;

    double elapsed = 0;
    std::int64_t cycle = 0;
    bool isReached = false;
    bool isComplete = false;
    bool isKilled = false;
    /// A sequence plays it, not the runner.
    bool isStep = false;

private:
    void Pose(float progress, const Track& root);
    void PlayStepsForward(double seconds, const Track& root);
    void PlayStepsBackward(double seconds, const Track& root);
    void RewindSteps();
};

}  // namespace engine::tween
