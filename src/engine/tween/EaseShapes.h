// The formulas behind the eases. Each shape eases in; Out and InOut make its two siblings. Nothing here clamps.
#pragma once

#include <cmath>

#include "engine/math/Math.h"

namespace engine::shapes {

inline constexpr float UsualOvershoot = 1.70158f;
inline constexpr float UsualPeriod = 0.3f;

template <class Shape>
float Out(const Shape& shape, float t) {
    return 1 - shape(1 - t);
}

template <class Shape>
float InOut(const Shape& shape, float t) {
    return t < 0.5f ? shape(2 * t) / 2 : 1 - shape(2 - 2 * t) / 2;
}

inline float Sine(float t) {
    return 1 - std::cos(t * Pi / 2);
}

template <int Exponent>
float Power(float t) {
    if constexpr (Exponent == 1) {
        return t;
    } else {
        return t * Power<Exponent - 1>(t);
    }
}

inline float Expo(float t) {
    return t == 0 ? 0 : std::exp2(10 * (t - 1));
}

inline float Circle(float t) {
    return 1 - std::sqrt(1 - t * t);
}

struct Back {
    float overshoot = UsualOvershoot;

    float operator()(float t) const { return t * t * ((overshoot + 1) * t - overshoot); }
};

struct Elastic {
    float period = UsualPeriod;

    float operator()(float t) const { return t == 1 ? 1 : Expo(t) * std::cos((t - 1) * 2 * Pi / period); }
};

inline float Bounce(float t) {
    const float fall = 1 - t;
    const auto arc = [fall](float center, float height) { return height - 7.5625f * Power<2>(fall - center); };
    if (fall < 1 / 2.75f) return arc(0, 1);
    if (fall < 2 / 2.75f) return arc(1.5f / 2.75f, 1.0f / 4);
    if (fall < 2.5f / 2.75f) return arc(2.25f / 2.75f, 1.0f / 16);
    return arc(2.625f / 2.75f, 1.0f / 64);
}

}  // namespace engine::shapes
