// Circles and lines; GeometryPolygons.cpp builds polygons and paths on them.
#include "foundation/math/GeometryExtensions.h"

namespace GeometryExtensions {
namespace {

using engine::SquaredLength;
using VectorExtensions::Cross;

// Serves as a distance in IsNear and ShareAnEnd, but as a difference of squared lengths in the
// circle tests.
constexpr float Tolerance = 0.001f;

bool IsNear(float a, float b) {
    return MathExtensions::Approximately(a, b, Tolerance);
}

float HeightOfLineAt(Vector2 a, Vector2 b, float x) {
    return MathExtensions::Remap(x, a.x, b.x, a.y, b.y);
}

bool ShareAnEnd(Vector2 aStart, Vector2 aEnd, Vector2 bStart, Vector2 bEnd) {
    const auto isEndOfB = [&](Vector2 point) {
        // Comparing squares saves the root; ends up to 0.001 apart count as shared.
        return std::min(SquaredLength(point - bStart), SquaredLength(point - bEnd)) <= Tolerance * Tolerance;
    };
    return isEndOfB(aStart) || isEndOfB(aEnd);
}

}  // namespace

// Unlike the sphere version, this also moves a point from the inside out to the rim.
Vector2 ClosestPointOnCircle(Vector2 center, Vector2 point, float radius) {
    return center + engine::Normalized(point - center) * radius;
}

Vector3 ClosestPointOnSphere(Vector3 center, Vector3 point, float radius) {
    if (SquaredLength(point - center) <= radius * radius) return point;
    return center + engine::Normalized(point - center) * radius;
}

// The tolerance applies to squared distances, so the band it allows narrows as the radius grows:
// about 0.0005 wide at radius 1 and 0.00005 at radius 10.
bool IsPointInsideCircle(Vector2 center, float radius, Vector2 point) {
    return SquaredLength(point - center) - radius * radius <= Tolerance;
}

bool IsPointOutsideCircle(Vector2 center, float radius, Vector2 point) {
    return SquaredLength(point - center) - radius * radius >= -Tolerance;
}

// The radii may come in either order.
bool IsPointBetweenTwoCircles(Vector2 center, float radiusA, float radiusB, Vector2 point) {
    return IsPointOutsideCircle(center, std::min(radiusA, radiusB), point) &&
           IsPointInsideCircle(center, std::max(radiusA, radiusB), point);
}

// Solves for the share of the way from point1 to point2 at which the distance to the centre equals
// the radius. For a unit circle at the origin and the points (-2, 0) and (2, 0), a is 16, b is -16
// and the discriminant 64, so the shares are 0.75 and 0.25 and the results (1, 0) and (-1, 0).
CircleIntersections FindLineCircleIntersections(Vector2 center, float radius, Vector2 point1, Vector2 point2) {
    const Vector2 along = point2 - point1;
    const float a = SquaredLength(along);
    const float b = 2 * glm::dot(point1 - center, along);
    const float discriminant = b * b - 4 * a * (SquaredLength(point1 - center) - radius * radius);
    // Points that nearly coincide give no direction, and a is a divisor below.
    if (a <= 1e-7f || discriminant < 0) return {};

    const auto pointAt = [&](double root) { return point1 + along * static_cast<float>((root - b) / (2 * a)); };
    if (discriminant == 0) return {1, pointAt(0)};
    const double root = std::sqrt(static_cast<double>(discriminant));
    return {2, pointAt(root), pointAt(-root)};
}

std::optional<float> RaySphereIntersection(const engine::Ray& ray, Vector3 spherePosition, float radius) {
    const Vector3 offset = ray.origin - spherePosition;
    // With a unit direction the quadratic's leading factor is 1, and b is half the usual middle
    // coefficient, so the solutions are simply -b plus or minus the root.
    const float b = glm::dot(ray.direction, offset);
    const float discriminant = b * b - (SquaredLength(offset) - radius * radius);
    if (discriminant < 0) return std::nullopt;

    const float entry = -b - std::sqrt(discriminant);
    // A negative entry lies behind the origin, so the exit is tried: from the centre of a sphere
    // of radius 2, entry is -2 and the distance 2. A sphere wholly behind gives two negative
    // values and no result.
    const float distance = entry >= 0 ? entry : std::sqrt(discriminant) - b;
    return distance > 0 ? std::optional(distance) : std::nullopt;
}

Vector3 ClosestPointOutsideBounds(const engine::Bounds& bounds, Vector3 point) {
    // Clamping gives the position along each side; the point's own height replaces the clamped
    // one.
    const Vector3 inside = glm::clamp(point, bounds.min, bounds.max);
    const std::array<Vector3, 4> sides{{{bounds.min.x, point.y, inside.z},
                                        {bounds.max.x, point.y, inside.z},
                                        {inside.x, point.y, bounds.min.z},
                                        {inside.x, point.y, bounds.max.z}}};
    return ListExtensions::GetClosest(sides, point);
}

bool IsPointOnInfiniteLine(Vector2 lineA, Vector2 lineB, Vector2 c) {
    if (IsNear(c.x, lineA.x) && IsNear(c.x, lineB.x)) return true;
    if (IsNear(c.y, lineA.y) && IsNear(c.y, lineB.y)) return true;
    return IsNear(HeightOfLineAt(lineA, lineB, c.x), c.y);
}

bool IsLeftPointToLineCheap(Vector2 lineA, Vector2 lineB, Vector2 c, bool isLeft) {
    const float cross = Cross(lineB - lineA, c - lineA);
    // The sign alone decides, without a tolerance, so rounding can tip a point that is almost on
    // the line to either side.
    return isLeft ? cross > 0 : cross < 0;
}

bool IsLeftPointToLine(Vector2 lineA, Vector2 lineB, Vector2 c, bool isLeft) {
    return IsPointOnInfiniteLine(lineA, lineB, c) || IsLeftPointToLineCheap(lineA, lineB, c, isLeft);
}

bool IsPointOnLine(Vector2 a, Vector2 b, Vector2 p) {
    // Every point passes the tests below against a segment without length.
    if (a == b) return VectorExtensions::ApproximatelyEquals(a, p);

    const float along = glm::dot(p - a, b - a);
    // The cross product is the distance from the line times the segment's length, so a segment of
    // length 10 allows only a tenth of the distance that one of length 1 does. The range of the
    // projection excludes points beyond the ends.
    return std::abs(Cross(b - a, p - a)) <= 1e-4f && along >= 0 && along <= SquaredLength(b - a);
}

bool IsPointBetweenTwoParallelLines(Vector2 lineA1, Vector2 lineA2, Vector2 lineB1, Vector2 lineB2, Vector2 m) {
    // Upright lines have no height at m.x; they are compared across instead.
    const bool isUpright = lineA1.x == lineA2.x && lineB1.x == lineB2.x;
    const float a = isUpright ? lineA1.x : HeightOfLineAt(lineA1, lineA2, m.x);
    const float b = isUpright ? lineB1.x : HeightOfLineAt(lineB1, lineB2, m.x);
    const float value = isUpright ? m.x : m.y;
    return IsNear(value, a) || IsNear(value, b) || (std::min(a, b) <= value && value <= std::max(a, b));
}

int Orientation(Vector2 a, Vector2 b, Vector2 c) {
    // The later step comes first in the product, so a positive value is a clockwise turn: (0, 0),
    // (1, 0), (1, 1) gives -1 and therefore 2.
    const float turn = Cross(c - b, b - a);
    return MathExtensions::Approximately(turn, 0) ? 0 : turn > 0 ? 1 : 2;
}

// The ends of each segment must lie differently to the other's line. In line is a result of its
// own, so an end that touches the other segment counts as a crossing, while four points in line
// give 0 throughout and no crossing.
bool AreLinesIntersect(Vector2 aStart, Vector2 aEnd, Vector2 bStart, Vector2 bEnd) {
    return Orientation(aStart, aEnd, bStart) != Orientation(aStart, aEnd, bEnd) &&
           Orientation(bStart, bEnd, aStart) != Orientation(bStart, bEnd, aEnd);
}

// Knows only left and not left, so a point exactly on a line is grouped with the right side.
// Whether a mere touch counts then depends on the side on which the rest of the segment lies.
bool AreLinesIntersectRaw(Vector2 aStart, Vector2 aEnd, Vector2 bStart, Vector2 bEnd) {
    const auto turnsLeft = [](Vector2 p, Vector2 q, Vector2 r) { return IsLeftPointToLineCheap(p, q, r, true); };
    return turnsLeft(aStart, bStart, bEnd) != turnsLeft(aEnd, bStart, bEnd) &&
           turnsLeft(aStart, aEnd, bStart) != turnsLeft(aStart, aEnd, bEnd);
}

std::optional<Vector2> FindLinesIntersection(Vector2 aStart, Vector2 aEnd, Vector2 bStart, Vector2 bEnd,
                                             bool excludeSharedEndPoints) {
    if (excludeSharedEndPoints && ShareAnEnd(aStart, aEnd, bStart, bEnd)) return std::nullopt;

    const Vector2 a = aEnd - aStart;
    const Vector2 b = bEnd - bStart;
    const float denominator = Cross(a, b);
    if (MathExtensions::Approximately(denominator, 0)) return std::nullopt;

    // Both are shares of their segment, so 0 to 1 means between the ends, ends included. For (0,
    // 0) to (4, 0) and (1, -1) to (1, 1) the denominator is 8, alongA 0.25 and alongB 0.5, which
    // gives (1, 0).
    const float alongA = Cross(bStart - aStart, b) / denominator;
    const float alongB = Cross(bStart - aStart, a) / denominator;
    if (alongA >= 0 && alongA <= 1 && alongB >= 0 && alongB <= 1) return aStart + a * alongA;
    return std::nullopt;
}

std::optional<Vector2> AreRaysIntersect(Vector2 point1, Vector2 direction1, Vector2 point2, Vector2 direction2) {
    const float cross = Cross(direction1, direction2);
    if (std::abs(cross) < 1e-6f) return std::nullopt;
    // The length of a direction cancels out here, though it does affect which nearly parallel
    // pairs fall under the limit above.
    return point1 + direction1 * (Cross(point2 - point1, direction2) / cross);
}

// Finds the angle at `a` by the law of cosines. For (0, 0), (4, 0), ac 3 and bc 5 the cosine is 0
// and the sine 1, giving (0, 3). The points must be apart, ac must not be zero, and the three
// lengths must be able to form a triangle, or the root is not-a-number.
Vector2 GetThirdTrianglePoint(Vector2 a, Vector2 b, float ac, float bc) {
    const float ab = glm::distance(a, b);
    const float cosine = (ac * ac + ab * ab - bc * bc) / (2 * ab * ac);
    const float sine = std::sqrt(1 - cosine * cosine);
    return a + ac / ab * ((b - a) * cosine + PerpendicularCounterClockWise(b - a) * sine);
}

}  // namespace GeometryExtensions
