/*
 * Numeric helpers for comparing floats, moving values between ranges, snapping, angles and
 * averages. Remap turns a value into a share with Normalize and back into a value with
 * Denormalize, and InverseLerp01 clamps the same kind of share. The plane versions of the angle
 * reorder the components and leave the work to GetAngle, which answers in degrees. No state is
 * kept between calls.
 */
#include "foundation/math/MathExtensions.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace MathExtensions {

bool Approximately(float a, float b, float precision) {
    return std::abs(a - b) <= precision;
}

bool Approximately(float a, float b) {
    constexpr float Smallest = 8 * std::numeric_limits<float>::denorm_min();
    // The limit grows with the larger value: around 1000 it is about 0.001. The tiny floor is
    // needed because the comparison is strict, and two zeros would otherwise differ.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), Smallest);
}

float Normalize(float currentValue, float min, float max, bool inverse, bool clamp) {
    if (clamp) currentValue = currentValue > max ? max : std::max(currentValue, min);
    const float share = (currentValue - min) / (max - min);
    return inverse ? 1 - share : share;
}

// The upper end comes before the lower one, the reverse of Normalize.
float Denormalize(float currentValue, float max, float min) {
    return engine::LerpUnclamped(min, max, currentValue);
}

float InverseLerp01(float input, float from, float to) {
    // An empty range gives 0 instead of a division by zero.
    return from == to ? 0 : engine::Clamp01(Normalize(input, from, to));
}

float Remap(float inputValue, float rangeInputMin, float rangeInputMax, float rangeOutputMin, float rangeOutputMax) {
    return Denormalize(Normalize(inputValue, rangeInputMin, rangeInputMax), rangeOutputMax, rangeOutputMin);
}

int Summation(int baseValue) {
    // The wider type keeps the square from overflowing before it is halved. 4 gives 10; the result
    // fits an int up to a base of 65535.
    const std::int64_t n = baseValue;
    return static_cast<int>((n + n * n) / 2);
}

std::int8_t RoundToOne(float data) {
    return static_cast<std::int8_t>(data > 0 ? 1 : data < 0 ? -1 : 0);
}

float RoundToDecimalPlaces(float value, int digits) {
    const float scale = std::pow(10.0f, static_cast<float>(digits));
    return std::nearbyint(value * scale) / scale;
}

float Snap(float value, float cellSize, float originOffset) {
    // Grid lines lie at multiples of the cell size minus the offset: with cells of 2 and an offset
    // of 0.5, 2.9 becomes 3.5.
    return std::nearbyint((value + originOffset) / cellSize) * cellSize - originOffset;
}

Vector3 Snap(Vector3 value, float cellSize, float originOffset) {
    const auto snap = [=](float coordinate) { return Snap(coordinate, cellSize, originOffset); };
    return {snap(value.x), snap(value.y), snap(value.z)};
}

Vector2 GetBezierPoint(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

Vector2 GetPerpendicular(Vector2 from, Vector2 to, float side) {
    return Vector2(from.y - to.y, to.x - from.x) * side;
}

// Orders directions without trigonometry: -1 is down, 0 right, 1 up, 2 left, and the values
// approach 3 toward down again. The position must not be zero, as the divisor would be too.
float GetPseudoAngle(Vector2 position) {
    const float rise = position.y / (std::abs(position.x) + std::abs(position.y));
    return position.x < 0 ? 2 - rise : rise;
}

float GetAngle(Vector3 direction, float correction) {
    constexpr float DegreesPerRadian = 57.29578f;
    return std::atan2(direction.y, direction.x) * DegreesPerRadian + correction;
}

float GetAngleYPlane(Vector3 direction, float correction) {
    return GetAngle({direction.x, direction.z, 0}, correction);
}

float GetAngleXPlane(Vector3 direction, float correction) {
    return GetAngle({direction.z, direction.y, 0}, correction);
}

float GetAngleCorrect(Vector3 direction, float correction) {
    const float angle = GetAngle(direction) + 180 + correction;
    // Leaves a value above -360 and up to 0, which the next line lifts into 0 to 360: 450 becomes
    // -270 and then 90.
    const float wrapped = angle - std::ceil(angle / 360) * 360;
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

Vector3 ClampToWorldBounds(Vector3 worldPoint, const engine::Bounds& worldBounds, const SceneObject& transform) {
    // A turned or mirrored transform can make components negative; the absolute value keeps the
    // lower bound of the clamp below the upper.
    const Vector3 extents = glm::abs(transform.ToLocalPoint(transform.Position() + worldBounds.Extents()));
    return glm::clamp(transform.ToLocalPoint(worldPoint), worldBounds.Center() - extents,
                      worldBounds.Center() + extents);
}

// Each value weighs what it lacks to 1, so low ones dominate: 0.2 and 0.8 give 0.32. An empty list
// or one of nothing but ones has no weight and gives 0.
float InverseWeightedAverageNormalized(std::span<const float> normalizedValues) {
    float sum = 0;
    float weights = 0;
    for (const float given : normalizedValues) {
        const float value = engine::Clamp01(given);
        sum += value * (1 - value);
        weights += 1 - value;
    }
    return weights > 0 ? sum / weights : 0;
}

float InverseWeightedAverage(std::span<const float> values) {
    if (values.empty()) return 0;
    const auto [lowest, highest] = std::ranges::minmax(values);
    // Values this close would leave Normalize almost no range to divide by.
    if (Approximately(lowest, highest)) return lowest;

    std::vector<float> normalized;
    for (const float value : values) normalized.push_back(Normalize(value, lowest, highest));
    return InverseWeightedAverageNormalized(normalized);
}

}  // namespace MathExtensions
