#include "engine/tween/Track.h"

#include <limits>
#include <utility>

#include "engine/Guarded.h"

namespace engine::tween {
namespace {

// Frame times add up with rounding errors; a tween of exactly six frames must not take seven.
constexpr double Tolerance = 1e-6;
constexpr double TheEnd = std::numeric_limits<double>::infinity();

// By value: the callback may replace itself.
void Call(Tween::Callback callback) {  // NOLINT(performance-unnecessary-value-param)
    if (callback) Guarded(callback);
}

}  // namespace

void Track::Seek(double seconds, const Track& root) {
    seconds -= delay;
    if (seconds < -Tolerance || IsOrphaned()) return;
    isReached = true;

    const bool isEndless = loops == Forever && !isStep;
    const std::int64_t lastCycle = std::max(loops, 1) - 1;
    const bool isOver =
        !isEndless && seconds + Tolerance >= static_cast<double>(duration) * static_cast<double>(lastCycle + 1);
    const double cycles = isOver || duration <= 0 ? 0 : std::max(seconds, 0.0) / duration;

    for (const auto current = isOver ? lastCycle : static_cast<std::int64_t>(cycles);
         cycle < current && !root.isKilled;) {
        Pose(1, root);
        ++cycle;
        if (loop == Loop::Restart) RewindSteps();
    }
    Pose(isOver ? 1 : static_cast<float>(cycles - static_cast<double>(cycle)), root);

    if (!root.isKilled) Call(onUpdate);
    if (!isOver || root.isKilled) return;
    isComplete = true;
    Call(onComplete);
    if (!isStep) Kill();
}

void Track::Kill() {
    if (!std::exchange(isKilled, true) && !IsOrphaned()) Call(onKill);
}

void Track::Pose(float progress, const Track& root) {
    if (root.isKilled) return;
    const bool isBackward = loop == Loop::Yoyo && cycle % 2 == 1;
    const float eased = Evaluate(ease, isBackward ? 1 - progress : progress);

    if (begin) {
        if (!apply) apply = begin();
        apply(eased);
    } else if (isBackward) {
        PlayStepsBackward(eased * duration, root);
    } else {
        PlayStepsForward(progress == 1 ? TheEnd : eased * duration, root);
    }
}

void Track::PlayStepsForward(double seconds, const Track& root) {
    // By index and by copy: a callback may add steps.
    for (std::size_t i = 0; i < steps.size() && !root.isKilled; ++i) {
        const Step step = steps[i];
        if (!step.track->isComplete) step.track->Seek(seconds - step.start, root);
    }
}

void Track::PlayStepsBackward(double seconds, const Track& root) {
    for (std::size_t i = steps.size(); i-- > 0 && !root.isKilled;) {
        const Step step = steps[i];
        const double local = seconds - step.start;
        if (!step.track->isReached || local >= step.track->Length()) continue;

        if (step.track->duration > 0) step.track->Seek(std::max<double>(local, step.track->delay), root);
        step.track->isComplete = false;
        step.track->isReached = local > 0;
    }
}

void Track::RewindSteps() {
    for (const auto& step : steps) {
        step.track->cycle = 0;
        step.track->isReached = step.track->isComplete = false;
        step.track->RewindSteps();
    }
}

}  // namespace engine::tween
