/*
 * Finds the closest of several points, looks for a point within a tolerance and converts lists
 * between two and three dimensions. The closest-point functions share one private search and
 * answer for an empty list themselves, before it runs.
 */
#include "foundation/collections/ListExtensions.h"

#include "foundation/math/MathExtensions.h"
#include "foundation/math/VectorExtensions.h"

namespace ListExtensions {
namespace {

template <class Point>
auto FindClosest(std::span<const Point> points, Point target) {
    // Squared lengths order points as lengths do, without a square root. An empty list would give
    // the end iterator, which callers must not dereference.
    return std::ranges::min_element(points, {},
                                    [target](Point point) { return engine::SquaredLength(point - target); });
}

}  // namespace

Vector3 GetClosest(std::span<const Vector3> points, Vector3 target) {
    return points.empty() ? Vector3() : *FindClosest(points, target);
}

Vector2 GetClosest(std::span<const Vector2> points, Vector2 target) {
    return points.empty() ? Vector2() : *FindClosest(points, target);
}

int GetClosestIndex(std::span<const Vector3> points, Vector3 target) {
    // The offset from begin is the index: for points at x = 0 and x = 5 and a target at x = 4, the
    // squares are 16 and 1, which gives 1.
    return points.empty() ? -1 : static_cast<int>(FindClosest(points, target) - points.begin());
}

bool ContainsApproximate(std::span<const Vector2> list, Vector2 item, float tolerance) {
    return std::ranges::any_of(list, [=](Vector2 point) {
        return MathExtensions::Approximately(point.x, item.x, tolerance) &&
               MathExtensions::Approximately(point.y, item.y, tolerance);
    });
}

std::vector<Vector3> ToList3XZ(std::span<const Vector2> points) {
    // Sized up front, because transform writes over existing elements and adds none.
    std::vector<Vector3> converted(points.size());
    std::ranges::transform(points, converted.begin(), VectorExtensions::ToVector3XZ);
    return converted;
}

std::vector<Vector2> ToList2XZ(std::span<const Vector3> points) {
    std::vector<Vector2> converted(points.size());
    std::ranges::transform(points, converted.begin(), VectorExtensions::ToVector2XZ);
    return converted;
}

}  // namespace ListExtensions
