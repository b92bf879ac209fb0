// The game's colours.
#pragma once

#include "engine/math/Color.h"

namespace palette {

using engine::Color;

/// Outlines, text on cream, and the dimmer.
inline constexpr Color Ink = Color::Hex(0x2B1B54);
inline constexpr Color White = Color::Hex(0xFFFFFF);
/// Panels, and the cards sunk into them.
inline constexpr Color Cream = Color::Hex(0xFFF6E5);
inline constexpr Color Sand = Color::Hex(0xF5E0BE);

/// Go on.
inline constexpr Color Green = Color::Hex(0x4CD137);
/// Start.
inline constexpr Color Orange = Color::Hex(0xFF9F1C);
/// Neutral.
inline constexpr Color Blue = Color::Hex(0x2E9BFF);
/// A video.
inline constexpr Color Purple = Color::Hex(0x9B5CF6);
/// Alert.
inline constexpr Color Red = Color::Hex(0xFF4D6D);
inline constexpr Color Gold = Color::Hex(0xFFD23F);
inline constexpr Color Gem = Color::Hex(0xF25CDB);
inline constexpr Color Locked = Color::Hex(0x8C87A8);

/// Behind windows, and behind counters and bars.
inline constexpr Color Dimmer = Ink.WithAlpha(0.82f);
inline constexpr Color Shade = Ink.WithAlpha(0.68f);

}  // namespace palette
