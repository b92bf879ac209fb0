// A designer's curve: a smooth line through keys, level before the first and after the last.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class Curve {
public:
    Curve() = default;
    /// Each key is (time, value). Two keys give a straight line.
    Curve(std::initializer_list<Vector2> keys) : Curve(std::vector<Vector2>(keys)) {}
    explicit Curve(std::vector<Vector2> keys);

    /// Never overshoots its keys. A curve without keys gives 0.
    float Evaluate(float time) const;
    const std::vector<Vector2>& Keys() const { return keys; }

private:
    float SlopeAt(std::size_t key) const;

    std::vector<Vector2> keys;
};

}  // namespace engine
