// General arithmetic: mapping between ranges, rounding, snapping and angles. Angles are in degrees.
#pragma once

#include <cstdint>
#include <span>

#include "foundation/Vocabulary.h"

namespace MathExtensions {

bool Approximately(float a, float b, float precision);
/// Equal but for rounding, whatever their size.
bool Approximately(float a, float b);

/// An empty range gives infinity or not-a-number.
float Normalize(float currentValue, float min, float max, bool inverse = false, bool clamp = false);
/// Note the order: max before min.
float Denormalize(float currentValue, float max, float min);
/// An empty range gives 0.
float InverseLerp01(float input, float from, float to);
/// Never clamps.
float Remap(float inputValue, float rangeInputMin, float rangeInputMax, float rangeOutputMin, float rangeOutputMax);

/// Unlike std::clamp it takes reversed bounds; the lower one is tested first.
template <class T>
constexpr T Clamp(T input, T min, T max) {
    return input < min ? min : input > max ? max : input;
}

/// 1 + 2 + ... + baseValue.
int Summation(int baseValue);
/// The sign: 1, -1 or 0.
std::int8_t RoundToOne(float data);
/// Halves go to the even neighbour, here and in Snap.
float RoundToDecimalPlaces(float value, int digits);
float Snap(float value, float cellSize, float originOffset = 0);
Vector3 Snap(Vector3 value, float cellSize, float originOffset = 0);

Vector2 GetBezierPoint(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t);
Vector2 GetPerpendicular(Vector2 from, Vector2 to, float side);
/// From -1 to 3, growing with the angle from -90 to 270: sorts by angle without trigonometry.
float GetPseudoAngle(Vector2 position);

/// In the x-y plane.
float GetAngle(Vector3 direction, float correction = 0);
float GetAngleYPlane(Vector3 direction, float correction = 0);
float GetAngleXPlane(Vector3 direction, float correction = 0);
/// GetAngle plus half a turn, from 0 up to 360.
float GetAngleCorrect(Vector3 direction, float correction = 0);

/// Works in the local space of `transform`, and answers in it. Only the size of the bounds is converted.
Vector3 ClampToWorldBounds(Vector3 worldPoint, const engine::Bounds& worldBounds, const SceneObject& transform);

/// An average in which low values weigh more.
float InverseWeightedAverageNormalized(std::span<const float> normalizedValues);
/// The same of the values mapped onto 0 to 1; values that are all alike give that value.
float InverseWeightedAverage(std::span<const float> values);

}  // namespace MathExtensions
