#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/math/Math.h"

namespace engine {
namespace {

enum class Family { Sine, Quad, Cubic, Expo, Back, Elastic, Bounce };
enum class Direction { In, Out, InOut };

float BounceOut(float t) {
    const auto arc = [t](float center, float floor) { return 7.5625f * (t - center) * (t - center) + floor; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

float In(Family family, float t) {
    constexpr float Overshoot = 1.70158f;
    constexpr float Period = 0.3f;
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * Pi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Back: return t * t * ((Overshoot + 1) * t - Overshoot);
        case Family::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / Period);
        case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    t = Clamp01(t);
    if (ease == Ease::Linear || t == 0 || t == 1) return t;

    // After Linear, the enumeration lists each family in its three directions.
    const int index = static_cast<int>(ease) - 1;
    const auto family = static_cast<Family>(index / 3);
    switch (static_cast<Direction>(index % 3)) {
        case Direction::In: return In(family, t);
        case Direction::Out: return 1 - In(family, 1 - t);
        case Direction::InOut: break;
    }
    return t < 0.5f ? In(family, 2 * t) / 2 : 1 - In(family, 2 - 2 * t) / 2;
}

}  // namespace engine
