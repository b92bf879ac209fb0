// How a column's drinks turn into the length and the speed of a foam's burst or a bottle's fall.
#pragma once

#include <algorithm>
#include <cstdint>

/// A drink's level with what its column adds. The limit is out of any player's reach, but keeps a round with a
/// damaged save's drink from lasting for years.
constexpr int PowerOf(int level, int additionalLevel) {
    constexpr std::int64_t Limit = 1000;
    return static_cast<int>(std::min(std::int64_t{level} + additionalLevel, Limit));
}

/// Each level adds half of the base duration.
constexpr float DurationAt(int power, float baseDuration) {
    return baseDuration + baseDuration * 0.5f * static_cast<float>(power);
}
