// Whole numbers without overflow: from real ones, and in sums and products that stop at the largest value.
#pragma once

#include <algorithm>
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

/// The sum, or the largest value when the sum does not fit.
template <std::unsigned_integral Whole>
constexpr Whole SaturatedSum(Whole a, Whole b) {
    Whole sum{};
    return __builtin_add_overflow(a, b, &sum) ? std::numeric_limits<Whole>::max() : sum;
}

/// The product, or the largest value when the product does not fit.
template <std::unsigned_integral Whole>
constexpr Whole SaturatedProduct(Whole a, Whole b) {
    Whole product{};
    return __builtin_mul_overflow(a, b, &product) ? std::numeric_limits<Whole>::max() : product;
}

/// `first + step * level`, the way levelled prices grow; a level below 0 counts as 0.
template <std::unsigned_integral Whole>
constexpr Whole SaturatedStep(Whole first, Whole step, int level) {
    return SaturatedSum(first, SaturatedProduct(step, static_cast<Whole>(std::max(level, 0))));
}
