/*
 * Converts between Euler angles, directions and quaternions, and fits boxes around transformed
 * boxes. Directions are normalized on entry, and degenerate ones get a fallback instead of a
 * division by zero.
 */
#include "engine/math/Math.h"

#include <cmath>

namespace engine {
namespace {

Vector3 AnyPerpendicular(Vector3 direction) {
    // Crossing with a nearly parallel axis would give almost no length, so directions close to z
    // use y.
    return glm::normalize(glm::cross(direction, std::abs(direction.z) < 0.9f ? axis::Forward : axis::Up));
}

float ToPositiveDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    // -90 becomes 270, while rounding noise just below 0 becomes 0 rather than almost 360.
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

Quaternion AngleAxis(float degrees, Vector3 axis) {
    return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quaternion FromEuler(Vector3 degrees) {
    // The rightmost factor acts first.
    return AngleAxis(degrees.y, axis::Up) * AngleAxis(degrees.x, axis::Right) * AngleAxis(degrees.z, axis::Forward);
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Column 2 is where the rotation takes z, so its horizontal length is the cosine of the pitch.
    const float cosX = std::hypot(m[2].x, m[2].z);
    const float x = std::atan2(-m[2].y, cosX);
    // Looking straight up or down, y and z turn about the same axis; y takes it all.
    if (cosX < 1e-4f) return {ToPositiveDegrees(x), ToPositiveDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {ToPositiveDegrees(x), ToPositiveDegrees(std::atan2(m[2].x, m[2].z)),
            ToPositiveDegrees(std::atan2(m[0].y, m[1].y))};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3(0)) return NoRotation;
    const Vector3 x = Normalized(glm::cross(up, z));
    // `up` is zero or parallel to `forward`, so any roll will do.
    if (x == Vector3(0)) return FromToRotation(axis::Forward, z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = glm::dot(from, to);
    // Opposite directions have no cross product to turn about.
    if (cosine < -0.99999f) return AngleAxis(180, AnyPerpendicular(from));
    // Normalizing this sum halves the angle without trigonometry. A zero direction gives no
    // rotation.
    return glm::normalize(Quaternion(1 + cosine, glm::cross(from, to)));
}

Bounds Bounds::Transformed(const Matrix& matrix) const {
    const Vector3 center = matrix * Vector4(Center(), 1);
    const Vector3 half = Extents();
    // Absolute columns add up the farthest reach along each world axis, whatever the signs of the
    // rotation.
    const Vector3 extents = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return {center - extents, center + extents};
}

}  // namespace engine
