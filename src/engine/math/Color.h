// Colours with straight (not premultiplied) alpha, as floats and as bytes.
#pragma once

#include <cstdint>

#include "engine/math/Math.h"

namespace engine {

// Holds a colour as four floats for calculation and as four bytes for compact storage, with
// conversions both ways. Arithmetic treats alpha like the other channels and does not clamp, so
// sums may leave 0 to 1 until Color32::From limits them. A default Color is opaque white, a
// default Color32 fully transparent black.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // 0xFF8000 gives 1, 128 / 255 and 0; bits above the lowest 24 are ignored.
        return {float(rgb >> 16 & 0xFF) / 255, float(rgb >> 8 & 0xFF) / 255, float(rgb & 0xFF) / 255, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Vector4 ToVector() const { return {r, g, b, a}; }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static constexpr Color32 From(Color color) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): clamped first, so adding a half rounds to the nearest
        const auto byte = [](float channel) { return std::uint8_t(Clamp01(channel) * 255 + 0.5f); };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }

    // From turns the result back into the same bytes.
    constexpr Color ToColor() const { return Color{float(r), float(g), float(b), float(a)} * (1.0f / 255); }
    constexpr bool operator==(const Color32&) const = default;
};

namespace colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Grey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Red{1, 0, 0, 1};
inline constexpr Color Green{0, 1, 0, 1};
inline constexpr Color Blue{0, 0, 1, 1};
// Black beneath its zero alpha, so a blend from White passes through grey; WithAlpha(0) keeps the
// hue instead.
inline constexpr Color Clear{0, 0, 0, 0};
}  // namespace colors

}  // namespace engine
