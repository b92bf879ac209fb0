// Turns a real number into a whole one without overflow.
#pragma once

#include <concepts>
#include <limits>

/// Truncates toward zero. What does not fit gives the nearest value that does; not-a-number gives 0.
template <std::integral Whole>
constexpr Whole Saturate(double value) {
    using Limits = std::numeric_limits<Whole>;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value > static_cast<double>(Limits::min())) return static_cast<Whole>(value);
    return value < 0 ? Limits::min() : 0;
}
