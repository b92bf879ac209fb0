/*
 * Stores the new number at once and lets a tween bring the label to it.
 */
#include "screens/leaderboard/Counter.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/canvas/Label.h"

void Counter::SetCountQuiet(int newValue) {
    value = newValue;
    Show(value);
}

void Counter::SetCount(int newValue, float duration) {
    // In doubles, since a float cannot hold every rank.
    const double from = std::exchange(value, newValue);
    const auto count = [this, from, newValue](float t) {
        // From 20 to 10, a quarter of the way is 17.5 and shows 17; at the end lerp gives exactly
        // 10.
        Show(static_cast<int>(std::floor(std::lerp(from, newValue, t))));
    };
    tween::Kill(*this);
    tween::Value(*this, 0, 1, duration, count).SetId(*this).SetEase(Ease::Linear);
}

void Counter::Show(int number) {
    label->SetText(fmt::format(fmt::runtime(format), number));
}
