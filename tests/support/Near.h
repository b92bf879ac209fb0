// A matcher for vectors that are equal but for rounding.
#pragma once

#include <gmock/gmock.h>

#include "engine/math/Math.h"

// Each component may be off by `tolerance` on its own, so (0.0009, 0.0009) is near (0, 0) by
// default, although it lies 0.0013 away.
template <glm::length_t N>
auto Near(glm::vec<N, float> expected, float tolerance = 1e-3f) {
    // GLM stores the components side by side, so two pointers span them all.
    const auto components = [](glm::vec<N, float> vector) { return std::vector(&vector[0], &vector[0] + N); };
    return testing::ResultOf(components, testing::Pointwise(testing::FloatNear(tolerance), components(expected)));
}

inline auto Near(float x, float y) {
    return Near(engine::Vector2(x, y));
}

inline auto Near(float x, float y, float z) {
    return Near(engine::Vector3(x, y, z));
}
