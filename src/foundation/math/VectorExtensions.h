// Small operations on vectors and on lists of points.
#pragma once

#include <algorithm>
#include <vector>

#include "foundation/Vocabulary.h"

namespace VectorExtensions {

// clang-format off
constexpr Vector3 SetX(Vector3 v, float x) { return {x, v.y, v.z}; }
constexpr Vector3 SetY(Vector3 v, float y) { return {v.x, y, v.z}; }
constexpr Vector3 SetZ(Vector3 v, float z) { return {v.x, v.y, z}; }
constexpr Vector3 AddX(Vector3 v, float x) { return SetX(v, v.x + x); }
constexpr Vector3 AddY(Vector3 v, float y) { return SetY(v, v.y + y); }
constexpr Vector3 AddZ(Vector3 v, float z) { return SetZ(v, v.z + z); }
constexpr Vector2 AddX(Vector2 v, float x) { return {v.x + x, v.y}; }
constexpr Vector2 AddY(Vector2 v, float y) { return {v.x, v.y + y}; }

constexpr Vector3 ToVector3XZ(Vector2 v) { return {v.x, 0, v.y}; }
constexpr Vector3 ToVector3(Vector2 v, float z) { return {v, z}; }
constexpr Vector2 ToVector2XZ(Vector3 v) { return {v.x, v.z}; }
constexpr Vector2 ToVector2XY(Vector3 v) { return {v.x, v.y}; }
constexpr Vector2 ToVector2YZ(Vector3 v) { return {v.y, v.z}; }
constexpr Vector3 To0YZ(Vector3 v) { return SetX(v, 0); }

inline Vector2 Divide(Vector2 v, Vector2 by) { return v / by; }
inline Vector3 Divide(Vector3 v, Vector3 by) { return v / by; }
inline Vector3 Invert(Vector3 v) { return 1.0f / v; }

/// Positive when `b` turns counter-clockwise from `a`.
constexpr float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
// clang-format on

/// Positive when the target turns clockwise from the base; in space, as seen from above.
float FindInWhichSideVectorIs(Vector2 baseVector, Vector2 targetVector);
float FindInWhichSideVectorIs(Vector3 baseVector, Vector3 targetVector);
/// 1 to the left of the ray, -1 to its right, 0 on its line.
int GetPointSide(Vector2 rayOrigin, Vector2 rayDirection, Vector2 point);
Vector3 MirrorPoint(Vector3 point, Vector3 planePoint, Vector3 planeNormal);
/// Turns the vector until its angle from forward is a multiple of `snapAngle` degrees.
Vector3 SnapDirectionOnXZ(Vector3 vector, float snapAngle);

bool ApproximatelyEquals(Vector2 a, Vector2 b);
/// False when the list already holds the point, but for rounding.
bool TryAddPoint(std::vector<Vector2>& points, Vector2 point);

/// Zero for no points.
template <class Point>
Point GetCentroid(const std::vector<Point>& points) {
    Point sum{0};
    for (const auto& point : points) sum += point;
    return points.empty() ? sum : sum / static_cast<float>(points.size());
}

template <class Point>
bool ApproximatelyContains(const std::vector<Point>& points, std::type_identity_t<Point> point, float tolerance) {
    return std::ranges::any_of(
        points, [&](Point other) { return engine::SquaredLength(other - point) <= tolerance * tolerance; });
}

/// Keeps the first of each.
template <class Point>
void RemoveApproximateDuplicates(std::vector<Point>& points, float tolerance) {
    std::vector<Point> kept;
    for (const auto& point : points) {
        if (!ApproximatelyContains(kept, point, tolerance)) kept.push_back(point);
    }
    points = std::move(kept);
}

template <class Point>
bool ContainsApproximateDuplicate(std::vector<Point> points, float tolerance) {
    const auto count = points.size();
    RemoveApproximateDuplicates(points, tolerance);
    return points.size() < count;
}

}  // namespace VectorExtensions
