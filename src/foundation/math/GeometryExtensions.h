// Plane geometry: points against circles, lines and polygons, and where these cross. A polygon is closed; a path is
// not.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "foundation/collections/ListExtensions.h"
#include "foundation/math/MathExtensions.h"
#include "foundation/math/VectorExtensions.h"

namespace GeometryExtensions {

using Points = std::span<const Vector2>;

// Circles, spheres and boxes. A point on the rim is both inside and outside.

Vector2 ClosestPointOnCircle(Vector2 center, Vector2 point, float radius);
/// A point inside stays where it is.
Vector3 ClosestPointOnSphere(Vector3 center, Vector3 point, float radius);
bool IsPointInsideCircle(Vector2 center, float radius, Vector2 point);
bool IsPointOutsideCircle(Vector2 center, float radius, Vector2 point);
bool IsPointBetweenTwoCircles(Vector2 center, float radiusA, float radiusB, Vector2 point);

struct CircleIntersections {
    int count = 0;
    /// Those beyond the count are not-a-number.
    Vector2 intersection1{std::numeric_limits<float>::quiet_NaN()};
    Vector2 intersection2{std::numeric_limits<float>::quiet_NaN()};
};

/// Of the endless line through both points. The first is the one further toward `point2`.
CircleIntersections FindLineCircleIntersections(Vector2 center, float radius, Vector2 point1, Vector2 point2);
/// How far ahead the ray, whose direction must have unit length, first meets the surface.
std::optional<float> RaySphereIntersection(const engine::Ray& ray, Vector3 spherePosition, float radius);
/// The nearest point on the four upright sides, at the point's own height.
Vector3 ClosestPointOutsideBounds(const engine::Bounds& bounds, Vector3 point);

// Lines and segments

using MathExtensions::GetPerpendicular;

constexpr Vector2 PerpendicularCounterClockWise(Vector2 v) {
    return {-v.y, v.x};
}

bool IsPointOnInfiniteLine(Vector2 lineA, Vector2 lineB, Vector2 c);
/// Whether `c` is on the left, or with `isLeft` false on the right. A point on the line is on neither side.
bool IsLeftPointToLineCheap(Vector2 lineA, Vector2 lineB, Vector2 c, bool isLeft);
/// A point on the line is on both sides.
bool IsLeftPointToLine(Vector2 lineA, Vector2 lineB, Vector2 c, bool isLeft);
/// On the segment.
bool IsPointOnLine(Vector2 a, Vector2 b, Vector2 p);
bool IsPointBetweenTwoParallelLines(Vector2 lineA1, Vector2 lineA2, Vector2 lineB1, Vector2 lineB2, Vector2 m);
/// 0 in line, 1 clockwise, 2 counter-clockwise.
int Orientation(Vector2 a, Vector2 b, Vector2 c);

/// Of segments. Neither notices segments that overlap in line.
bool AreLinesIntersect(Vector2 aStart, Vector2 aEnd, Vector2 bStart, Vector2 bEnd);
bool AreLinesIntersectRaw(Vector2 aStart, Vector2 aEnd, Vector2 bStart, Vector2 bEnd);
std::optional<Vector2> FindLinesIntersection(Vector2 aStart, Vector2 aEnd, Vector2 bStart, Vector2 bEnd,
                                             bool excludeSharedEndPoints = false);
/// Where their lines cross, ahead or behind.
std::optional<Vector2> AreRaysIntersect(Vector2 point1, Vector2 direction1, Vector2 point2, Vector2 direction2);
/// The corner at these distances from `a` and `b`, to the left of the way from one to the other.
Vector2 GetThirdTrianglePoint(Vector2 a, Vector2 b, float ac, float bc);

// Polygons and paths

/// By the even-odd rule.
bool IsPointInPolygon(Vector2 point, Points polygon);
bool IsPointInPolygon(Vector2Int point, std::span<const Vector2Int> polygon);
/// Whether any of its points is.
bool IsPathInPolygon(Points path, Points polygon);
bool ArePolygonsIntersect(Points polygonA, Points polygonB);
bool DoesPathIntersectPolygon(Points path, Points polygon);

/// In the order of the edges; a corner counts once.
std::vector<Vector2> FindLinePolygonIntersections(Points sortedPolygon, Vector2 lineStart, Vector2 lineEnd);
/// With the first edge that the segment crosses.
std::optional<Vector2> FindLinePolygonIntersection(Points sortedPolygon, Vector2 lineStart, Vector2 lineEnd,
                                                   bool excludeSharedEndPoints = false);

struct PathIntersection {
    Vector2 intersection;
    Vector2 segmentStart;
    Vector2 segmentEnd;
};

std::optional<PathIntersection> FindLinePathIntersection(Points path, Vector2 lineStart, Vector2 lineEnd,
                                                         bool excludeSharedEndPoints = false);

/// Fewer than three points give 0, with a warning.
float CalculatePolygonArea(Points orderedPoints);
/// In the x-z plane.
float CalculatePolygonArea(std::span<const Vector3> orderedPoints);
/// Of the closed outline.
float CalculateLength(Points points);

/// The average of the points.
Vector2 GetCenterPoint(const std::vector<Vector2>& points);

template <ListExtensions::SceneHandles Components>
Vector3 GetCenterPoint(const Components& components) {
    std::vector<Vector3> positions;
    for (const auto& component : components) positions.push_back(ListExtensions::PositionOf(*component));
    return VectorExtensions::GetCentroid(positions);
}

/// The centre of the area. It closes a list of three or more points by appending the first.
Vector2 Centroid(std::vector<Vector2>& points);
/// By their angle around the average point, smallest first: clockwise where y runs down.
void SortPolygonClockwise(std::vector<Vector2>& points);

/// Both halves hold the point. When it is not on the path, the first is the whole path and the second is empty.
using PathHalves = std::pair<std::vector<Vector2>, std::vector<Vector2>>;
PathHalves SplitPathAtPoint(Points path, Vector2 point);
/// The half that comes closer to `origin` is the first.
PathHalves SplitPathAtPoint(Points path, Vector2 point, Vector2 origin);

}  // namespace GeometryExtensions
