/*
 * Works out values and next levels from the level passed in, without storing one.
 */
#include "merge/idle/IdleData.h"

#include <algorithm>
#include <limits>

float IdleDataInfinite::Value(int level) const {
    return initialValue + valueIncrement * static_cast<float>(level);
}

int IdleDataInfinite::LevelUp(int level) const {
    // Stays at the largest int, where adding one would overflow.
    return level < std::numeric_limits<int>::max() ? level + 1 : level;
}

float IdleDataRange::Value(int level) const {
    const Vector2 levels = levelsRange;
    // Values 10 to 20 over levels 1 to 5 give 15 at level 3, from (3 - 1) / (5 - 1) = 0.5. The
    // first and last level must differ.
    return engine::Lerp(valueRange.x, valueRange.y, (static_cast<float>(level) - levels.x) / (levels.y - levels.x));
}

int IdleDataRange::LevelUp(int level) const {
    return IsLastLevel(level) ? levelsRange.y : level + 1;
}
