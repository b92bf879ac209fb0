#include "foundation/drawing/ColorExtensions.h"

#include <algorithm>

#include <fmt/format.h>

namespace ColorExtensions {

using engine::Color;

bool AreColorsMatch(Color a, Color b, float tolerance) {
    return glm::all(glm::lessThanEqual(glm::abs((a - b).ToVector()), engine::Vector4(tolerance)));
}

bool IsUnset(Color color) {
    return glm::length(color.ToVector()) < 1e-5f;
}

// A colour's value is its largest channel, and scaling all three alike changes neither hue nor saturation.
Color MultiplyBrightnessValue(Color color, float vMultiplier) {
    return (color * vMultiplier).WithAlpha(1);
}

Color SaturateToMaxValue(Color color) {
    const float value = std::max({color.r, color.g, color.b});
    return value > 0 ? MultiplyBrightnessValue(color, 1 / value) : engine::colors::White;
}

std::string ToHex(Color color) {
    const auto byte = [](float channel) { return std::lrint(engine::Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace ColorExtensions
