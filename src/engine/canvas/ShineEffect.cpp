/*
 * Turns real time into a place within a repeating cycle of sweep and pause.
 */
#include "engine/canvas/ShineEffect.h"

#include <cmath>
#include <utility>

#include "engine/Time.h"

namespace engine {

void ShineEffect::Play() {
    if (!std::exchange(isPlaying, true)) startTime = Time::UnscaledNow();
}

std::optional<float> ShineEffect::Progress() const {
    if (!isPlaying || !IsEnabled() || duration <= 0) return std::nullopt;
    // With the defaults, 3.35 seconds gives 0.35 / 0.7 = 0.5, while 2 seconds falls in the pause.
    const auto progress = static_cast<float>(std::fmod(Time::UnscaledNow() - startTime, duration + pause)) / duration;
    return progress < 1 ? std::optional(progress) : std::nullopt;
}

}  // namespace engine
