// Vectors, rotations and the small functions around them. Space is left-handed: x right, y up, z away from the camera.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector2Int = glm::ivec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix = glm::mat4;

inline constexpr float Pi = 3.14159265f;

namespace axis {
inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Forward{0, 0, 1};
}  // namespace axis

inline constexpr Quaternion NoRotation{1, 0, 0, 0};

/// Not-a-number gives 0.
constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

template <glm::length_t N>
float SquaredLength(const glm::vec<N, float>& vector) {
    return glm::dot(vector, vector);
}

/// The unit vector, or the zero vector for a length of 1e-5 or less.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : glm::vec<N, float>(0);
}

/// Degrees, applied z, then x, then y.
Quaternion FromEuler(Vector3 degrees);
/// Each angle from 0 up to 360.
Vector3 ToEuler(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// Turns z onto `forward`, keeping y as near to `up` as it can.
Quaternion LookRotation(Vector3 forward, Vector3 up = axis::Up);
/// The shortest turn from one direction to another.
Quaternion FromToRotation(Vector3 from, Vector3 to);

struct Ray {
    Vector3 origin;
    Vector3 direction = axis::Forward;

    Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

/// The points p with dot(normal, p) + distance = 0.
struct Plane {
    Vector3 normal = axis::Up;
    float distance = 0;
};

struct Rectangle {
    Vector2 min;
    Vector2 max;

    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) * 0.5f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    /// Sharing more than an edge.
    bool Overlaps(const Rectangle& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    bool operator==(const Rectangle&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vector3 min;
    Vector3 max;

    Vector3 Size() const { return max - min; }
    Vector3 Extents() const { return Size() * 0.5f; }
    Vector3 Center() const { return (min + max) * 0.5f; }
    /// The smallest axis-aligned box around this one once it has been moved by `matrix`.
    Bounds Transformed(const Matrix& matrix) const;
};

}  // namespace engine
