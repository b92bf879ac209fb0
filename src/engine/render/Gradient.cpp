/*
 * Finds the colour at a time by searching the colour keys and the alpha keys separately for the
 * nearest key on each side. Keys are scanned in full because they need not be sorted.
 */
#include "engine/render/Gradient.h"

namespace engine {
namespace {

template <class Key, class Value>
Value Sample(const std::vector<Key>& keys, Value Key::*value, float time, Gradient::Mode mode) {
    const Key* before = nullptr;
    const Key* after = nullptr;
    for (const auto& key : keys) {
        // Of keys that share a time, the last counts when approached from later times, and the
        // first from earlier ones. Two keys at one time thus make a hard step.
        if (key.time < time && (!before || key.time >= before->time)) before = &key;
        if (key.time >= time && (!after || key.time < after->time)) after = &key;
    }

    // Past the last key its value holds; with no keys at all, the key type's default value
    // applies.
    if (!after) return before ? before->*value : Key().*value;
    if (!before || after->time == time || mode == Gradient::Mode::Fixed) return after->*value;
    return Lerp(before->*value, after->*value, (time - before->time) / (after->time - before->time));
}

}  // namespace

Gradient Gradient::Between(Color from, Color to) {
    return {{{from, 0}, {to, 1}}, {{from.a, 0}, {to.a, 1}}};
}

Gradient Gradient::FadeOut(float start) {
    // With a start of 0.5, the alpha is 1 at time 0.25, 0.5 at 0.75 and 0 at 1.
    return {{}, {{1, start}, {0, 1}}};
}

Gradient Gradient::Steps(const std::vector<Color>& colors) {
    Gradient gradient{.mode = Mode::Fixed};
    for (const auto color : colors) {
        // A fixed key holds up to its own time, so each sits at the end of its share: three
        // colours get 1/3, 2/3 and 1.
        const float time = float(gradient.colorKeys.size() + 1) / colors.size();
        gradient.colorKeys.push_back({color, time});
        gradient.alphaKeys.push_back({color.a, time});
    }
    return gradient;
}

Color Gradient::Evaluate(float time) const {
    return Sample(colorKeys, &ColorKey::color, time, mode).WithAlpha(Sample(alphaKeys, &AlphaKey::alpha, time, mode));
}

}  // namespace engine
