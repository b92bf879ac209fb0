/*
 * Finds sides through the sign of a cross product, mirrors and snaps vectors, and compares points
 * with the tolerance of MathExtensions.
 */
#include "foundation/math/VectorExtensions.h"

#include "foundation/math/MathExtensions.h"

namespace VectorExtensions {

using engine::axis::Forward;

float FindInWhichSideVectorIs(Vector2 baseVector, Vector2 targetVector) {
    // The swapped operands make clockwise positive: base (0, 1) and target (1, 0) give 1 * 1 - 0 *
    // 0 = 1.
    return Cross(targetVector, baseVector);
}

float FindInWhichSideVectorIs(Vector3 baseVector, Vector3 targetVector) {
    return FindInWhichSideVectorIs(ToVector2XZ(baseVector), ToVector2XZ(targetVector));
}

int GetPointSide(Vector2 rayOrigin, Vector2 rayDirection, Vector2 point) {
    const float cross = Cross(rayDirection, point - rayOrigin);
    return std::abs(cross) < 1e-6f ? 0 : cross > 0 ? 1 : -1;
}

Vector3 MirrorPoint(Vector3 point, Vector3 planePoint, Vector3 planeNormal) {
    // glm::reflect expects a unit normal, so `planeNormal` may have any length but zero.
    return planePoint + glm::reflect(point - planePoint, engine::Normalized(planeNormal));
}

Vector3 SnapDirectionOnXZ(Vector3 vector, float snapAngle) {
    const float length = glm::length(vector);
    const Vector3 turnAxis = glm::cross(Forward, vector);
    const float angle = MathExtensions::GetAngle({vector.z, glm::length(turnAxis), 0});
    // This return and the next two catch vectors along Forward, whose cross product is zero and
    // gives no axis to turn about.
    if (angle < snapAngle / 2) return Forward * length;
    if (angle > 180 - snapAngle / 2) return -Forward * length;
    if (snapAngle == 0) return vector;
    // With a snapAngle of 45, a vector at 50 degrees turns by 45 - 50 = -5.
    return engine::AngleAxis(MathExtensions::Snap(angle, snapAngle) - angle, engine::Normalized(turnAxis)) * vector;
}

bool ApproximatelyEquals(Vector2 a, Vector2 b) {
    return MathExtensions::Approximately(a.x, b.x) && MathExtensions::Approximately(a.y, b.y);
}

bool TryAddPoint(std::vector<Vector2>& points, Vector2 point) {
    if (std::ranges::any_of(points, [point](Vector2 other) { return ApproximatelyEquals(other, point); })) return false;
    points.push_back(point);
    return true;
}

}  // namespace VectorExtensions
