// The polygons and paths of GeometryExtensions.
#include "engine/Log.h"
#include "foundation/math/GeometryExtensions.h"

namespace GeometryExtensions {
namespace {

using VectorExtensions::Cross;

// Produces the first `count` segments on demand. The modulo joins the last point to the first,
// which happens only when `count` equals the number of points. The view refers to the points
// without copying them, so they must outlive it.
template <class Point>
auto SegmentsOf(std::span<const Point> points, std::size_t count) {
    return std::views::iota(std::size_t{0}, count) | std::views::transform([points](std::size_t i) {
               return std::pair<Vector2, Vector2>(points[i], points[(i + 1) % points.size()]);
           });
}

template <class Point>
auto EdgesOf(std::span<const Point> polygon) {
    return SegmentsOf(polygon, polygon.size());
}

auto SegmentsOf(Points path) {
    // The check for an empty path keeps the unsigned subtraction from wrapping round to a huge
    // count.
    return SegmentsOf(path, path.empty() ? 0 : path.size() - 1);
}

// Counts the edges that lie to the right of the point at its height; an odd number means inside.
// In the square from (0, 0) to (4, 4), the point (1, 1) has only the edge at x = 4 to its right,
// so one flip makes it inside.
template <class Point>
bool Encloses(std::span<const Point> polygon, Vector2 point) {
    bool isInside = false;
    for (const auto [a, b] : EdgesOf(polygon)) {
        // A corner at exactly the point's height counts as below it for both of its edges, so a
        // pass through it is not counted twice. Level edges never qualify, which also keeps the
        // division below from a zero divisor.
        const bool spansHeight = (point.y < b.y) != (point.y < a.y);
        if (spansHeight && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) isInside = !isInside;
    }
    return isInside;
}

// Tries each segment against each edge until one pair crosses, so without a crossing the cost is
// the product of the two counts.
bool AnyCrosses(const auto& segments, Points polygon) {
    for (const auto [start, end] : segments) {
        for (const auto [a, b] : EdgesOf(polygon)) {
            if (AreLinesIntersect(start, end, a, b)) return true;
        }
    }
    return false;
}

// The first in the order of the segments, which need not be the crossing nearest to `start`.
std::optional<PathIntersection> FirstCrossing(const auto& segments, Vector2 start, Vector2 end, bool excludesEnds) {
    for (const auto [a, b] : segments) {
        if (const auto point = FindLinesIntersection(start, end, a, b, excludesEnds)) return {{*point, a, b}};
    }
    return std::nullopt;
}

// The sign depends on the direction in which the corners run. Centroid needs it to cancel the sign
// of its own sum; the area drops it.
float TwiceSignedArea(Points polygon) {
    float sum = 0;
    for (const auto [a, b] : EdgesOf(polygon)) sum += Cross(a, b);
    return sum;
}

}  // namespace

bool IsPointInPolygon(Vector2 point, Points polygon) {
    return Encloses(polygon, point);
}

bool IsPointInPolygon(Vector2Int point, std::span<const Vector2Int> polygon) {
    return Encloses(polygon, point);
}

// Looks at the points alone. A path can cut through the polygon with all its points outside, which
// is why DoesPathIntersectPolygon tests for crossings as well.
bool IsPathInPolygon(Points path, Points polygon) {
    return std::ranges::any_of(path, [polygon](Vector2 point) { return IsPointInPolygon(point, polygon); });
}

bool ArePolygonsIntersect(Points polygonA, Points polygonB) {
    if (polygonA.empty() || polygonB.empty()) return false;
    // When the outlines do not cross, one polygon may still lie wholly within the other, and then
    // a single corner of each is enough to tell.
    return AnyCrosses(EdgesOf(polygonA), polygonB) || IsPointInPolygon(polygonA.front(), polygonB) ||
           IsPointInPolygon(polygonB.front(), polygonA);
}

bool DoesPathIntersectPolygon(Points path, Points polygon) {
    return AnyCrosses(SegmentsOf(path), polygon) || IsPathInPolygon(path, polygon);
}

std::vector<Vector2> FindLinePolygonIntersections(Points sortedPolygon, Vector2 lineStart, Vector2 lineEnd) {
    constexpr float SamePoint = 0.001f;
    std::vector<Vector2> crossings;
    for (const auto [a, b] : EdgesOf(sortedPolygon)) {
        const auto point = FindLinesIntersection(lineStart, lineEnd, a, b);
        // A segment through a corner meets both edges there, and the second hit is dropped.
        if (point && !ListExtensions::ContainsApproximate(crossings, *point, SamePoint)) crossings.push_back(*point);
    }
    return crossings;
}

std::optional<Vector2> FindLinePolygonIntersection(Points sortedPolygon, Vector2 lineStart, Vector2 lineEnd,
                                                   bool excludeSharedEndPoints) {
    const auto crossing = FirstCrossing(EdgesOf(sortedPolygon), lineStart, lineEnd, excludeSharedEndPoints);
    return crossing ? std::optional(crossing->intersection) : std::nullopt;
}

std::optional<PathIntersection> FindLinePathIntersection(Points path, Vector2 lineStart, Vector2 lineEnd,
                                                         bool excludeSharedEndPoints) {
    return FirstCrossing(SegmentsOf(path), lineStart, lineEnd, excludeSharedEndPoints);
}

float CalculatePolygonArea(Points orderedPoints) {
    if (orderedPoints.size() >= 3) return std::abs(TwiceSignedArea(orderedPoints)) / 2;
    engine::Log::Warning("A polygon must have at least 3 points.");
    return 0;
}

float CalculatePolygonArea(std::span<const Vector3> orderedPoints) {
    return CalculatePolygonArea(ListExtensions::ToList2XZ(orderedPoints));
}

float CalculateLength(Points points) {
    float length = 0;
    // The closing edge is included, so two points 5 apart give 10.
    for (const auto [a, b] : EdgesOf(points)) length += glm::distance(a, b);
    return length;
}

Vector2 GetCenterPoint(const std::vector<Vector2>& points) {
    return VectorExtensions::GetCentroid(points);
}

Vector2 Centroid(std::vector<Vector2>& points) {
    if (points.size() < 3) return GetCenterPoint(points);

    Vector2 moment;
    for (const auto [a, b] : EdgesOf(Points(points))) moment += (a + b) * Cross(a, b);
    const float twiceArea = TwiceSignedArea(points);
    // For the square from (0, 0) to (2, 2), run counter-clockwise, the moment is (24, 24) and the
    // doubled area 8, so the result is (1, 1). Corners without any area between them fall back to
    // the average, which avoids a division by zero.
    const Vector2 centroid = twiceArea == 0 ? GetCenterPoint(points) : moment / (3 * twiceArea);
    // Comes last, because the average above would otherwise count the first corner twice. Calling
    // again on the same list appends another point.
    points.push_back(points.front());
    return centroid;
}

void SortPolygonClockwise(std::vector<Vector2>& points) {
    const Vector2 center = GetCenterPoint(points);
    // Angles run from -180 to 180 degrees, so the order begins just past the direction of negative
    // x.
    std::ranges::sort(points, {}, [center](Vector2 point) { return MathExtensions::GetAngle({point - center, 0}); });
}

PathHalves SplitPathAtPoint(Points path, Vector2 point) {
    for (std::size_t end = 1; end < path.size(); ++end) {
        // The first matching segment wins. A point on an inner corner matches the segment that
        // ends there, so splitting A, B, C at B gives A, B and B, B, C.
        if (!IsPointOnLine(path[end - 1], path[end], point)) continue;

        std::vector<Vector2> first(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(end));
        first.push_back(point);
        std::vector<Vector2> second{point};
        second.insert(second.end(), path.begin() + static_cast<std::ptrdiff_t>(end), path.end());
        return {std::move(first), std::move(second)};
    }
    return {std::vector<Vector2>(path.begin(), path.end()), {}};
}

PathHalves SplitPathAtPoint(Points path, Vector2 point, Vector2 origin) {
    // Measured to the points of the half, not to the segments between them.
    const auto gap = [origin](Points half) {
        return engine::SquaredLength(ListExtensions::GetClosest(half, origin) - origin);
    };
    auto halves = SplitPathAtPoint(path, point);
    // An empty second half has no closest point to measure. Equal gaps keep the order of the path.
    if (!halves.second.empty() && gap(halves.second) < gap(halves.first)) std::swap(halves.first, halves.second);
    return halves;
}

}  // namespace GeometryExtensions
