// The swipe menu's two number functions. Mind the order of their bounds: the maximum comes first.
#pragma once

#include "engine/math/Math.h"

namespace Tavrono::Utilities {

constexpr float Normalize(float currentValue, float max, float min, bool inverse = false, bool clamp = false) {
    const float exact = (currentValue - min) / (max - min);
    const float share = clamp ? engine::Clamp01(exact) : exact;
    return inverse ? 1 - share : share;
}

constexpr float Denormalize(float currentValue, float max, float min) {
    return engine::LerpUnclamped(min, max, currentValue);
}

}  // namespace Tavrono::Utilities
