// A colour that changes from time 0 to time 1, with separate keys for colour and alpha.
#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct Gradient {
    struct ColorKey {
        Color color;
        float time = 0;

        bool operator==(const ColorKey&) const = default;
    };

    struct AlphaKey {
        float alpha = 1;
        float time = 0;

        bool operator==(const AlphaKey&) const = default;
    };

    /// Fixed takes the first key at or after the time, without blending.
    enum class Mode { Blend, Fixed };

    /// Any number of keys, in any order. Without keys the gradient is white and opaque.
    std::vector<ColorKey> colorKeys;
    std::vector<AlphaKey> alphaKeys;
    Mode mode = Mode::Blend;

    static Gradient Between(Color from, Color to);
    /// White, and opaque until `start`.
    static Gradient FadeOut(float start = 0);
    /// Each colour for an equal share of the time.
    static Gradient Steps(const std::vector<Color>& colors);

    /// The alpha comes from the alpha keys alone.
    Color Evaluate(float time) const;

    bool operator==(const Gradient&) const = default;
};

}  // namespace engine
