/*
 * Interpolates between sorted keys with cubic pieces whose slopes come from the neighbouring keys.
 */
#include "engine/math/Curve.h"

#include <algorithm>

namespace engine {

Curve::Curve(std::vector<Vector2> unsorted) : keys(std::move(unsorted)) {
    // Evaluate relies on ascending times. Keys of equal time keep their given order and make a
    // jump.
    std::ranges::stable_sort(keys, {}, [](Vector2 key) { return key.x; });
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Written as a negation so that not-a-number also ends here.
    if (!(time > keys.front().x)) return keys.front().y;
    if (time >= keys.back().x) return keys.back().y;

    // The search ends because time lies before the last key, and it passes equal times, so span.x
    // is above 0.
    std::size_t next = 1;
    while (keys[next].x <= time) ++next;
    const Vector2 from = keys[next - 1];
    const Vector2 span = keys[next] - from;
    const float t = (time - from.x) / span.x;
    const float rest = 1 - t;
    return from.y + span.y * t * t * (3 - 2 * t) + span.x * t * rest * (SlopeAt(next - 1) * rest - SlopeAt(next) * t);
}

float Curve::SlopeAt(std::size_t key) const {
    const auto secant = [this](std::size_t from) {
        const Vector2 span = keys[from + 1] - keys[from];
        return span.x > 0 ? span.y / span.x : 0;
    };
    if (key == 0) return secant(0);
    if (key + 1 == keys.size()) return secant(key - 1);

    // The harmonic mean keeps the curve between its keys.
    const float before = secant(key - 1);
    const float after = secant(key);
    // Slopes 1 and 3 give 1.5; at a peak, dip or level stretch the slope is 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace engine
