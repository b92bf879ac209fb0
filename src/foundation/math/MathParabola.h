// A point on an arc between two points.
#pragma once

#include "engine/math/Math.h"

namespace MathParabola {

/// Peaks `height` above the middle. Outside 0 to 1 the point stays over the nearer end and goes on falling.
template <glm::length_t N>
glm::vec<N, float> Parabola(glm::vec<N, float> start, glm::vec<N, float> end, float height, float t) {
    auto point = engine::Lerp(start, end, t);
    point.y += 4 * height * t * (1 - t);
    return point;
}

}  // namespace MathParabola
