// Comparing, brightening and writing colours.
#pragma once

#include <string>

#include "engine/math/Color.h"

namespace ColorExtensions {

constexpr engine::Color SetA(engine::Color color, float alpha) {
    return color.WithAlpha(alpha);
}

/// Each of the four channels differs by at most `tolerance`.
bool AreColorsMatch(engine::Color a, engine::Color b, float tolerance);

constexpr bool AreColorsMatch(engine::Color32 a, engine::Color32 b) {
    return a == b;
}

/// Transparent black, which stands for "no colour given".
bool IsUnset(engine::Color color);

/// Both keep hue and saturation, and give an opaque colour. The value may exceed 1.
engine::Color MultiplyBrightnessValue(engine::Color color, float vMultiplier);
engine::Color SaturateToMaxValue(engine::Color color);

/// "#RRGGBB".
std::string ToHex(engine::Color color);

}  // namespace ColorExtensions
