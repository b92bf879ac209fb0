/*
 * Places points and picks a sign with engine::Random, except that the circle function only
 * computes from the angle it is given; nothing is kept between calls.
 */
#include "foundation/math/RandomExtensions.h"

#include <algorithm>

namespace RandomExtensions {

std::vector<Vector3> GenerateNonOverlappingPoints(int minPointsCount, Vector2 localBoundX, Vector2 localBoundZ,
                                                  float minRadius) {
    constexpr int MaxAttempts = 100;
    std::vector<Vector3> points;
    // The attempts are shared by the whole list, not renewed for each point, so crowded bounds
    // give a shorter list.
    for (int attempt = 0; attempt < MaxAttempts && std::ssize(points) < minPointsCount; ++attempt) {
        const Vector3 candidate{engine::Random::Range(localBoundX.x, localBoundX.y), 0,
                                engine::Random::Range(localBoundZ.x, localBoundZ.y)};
        const auto overlaps = [&](Vector3 point) { return glm::distance(point, candidate) < 2 * minRadius; };
        if (std::ranges::none_of(points, overlaps)) points.push_back(candidate);
    }
    return points;
}

Vector2 GetRandomPointOnCircle(Vector2 center, float radius, float angle) {
    return center + Vector2(std::cos(glm::radians(angle)), std::sin(glm::radians(angle))) * radius;
}

Vector3 RandomAround(Vector3 center, float minDist, float maxDist) {
    const auto turn = engine::AngleAxis(engine::Random::Range(0.0f, 360.0f), engine::axis::Forward);
    // Up turned about Forward has no z part, so the point keeps the z of `center`.
    return center + turn * engine::axis::Up * engine::Random::Range(minDist, maxDist);
}

int RandomInvert() {
    return engine::Random::Value() < 0.5f ? -1 : 1;
}

}  // namespace RandomExtensions
