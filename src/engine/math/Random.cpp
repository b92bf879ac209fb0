/*
 * Turns a 64-bit counter into repeatable numbers, ranges and points. Every draw goes through
 * RandomStream::Next and advances the state, so the order of calls decides the results; the free
 * functions share one stream.
 */
#include "engine/math/Random.h"

namespace engine {
namespace {

RandomStream shared;

template <class Vector>
Vector InsideUnitBall(RandomStream& stream) {
    // Draws from the enclosing square or cube until a point falls inside, which keeps the density
    // even. The number of draws therefore varies.
    for (;;) {
        Vector point;
        for (glm::length_t i = 0; i < Vector::length(); ++i) point[i] = stream.Range(-1.0f, 1.0f);
        if (SquaredLength(point) <= 1) return point;
    }
}

}  // namespace

// SplitMix64: the standard library's distributions differ between implementations, and a seed must not.
std::uint64_t RandomStream::Next() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

float RandomStream::Value() {
    // Keeps the top 24 bits, which a float holds exactly; dividing by the largest such number
    // makes 1 reachable.
    return static_cast<float>(Next() >> 40) / 0xFFFFFF;
}

float RandomStream::Range(float min, float max) {
    return LerpUnclamped(min, max, Value());
}

int RandomStream::Range(int min, int max) {
    if (min == max) return min;
    // In 64 bits even the widest int bounds cannot overflow.
    const std::int64_t span = std::int64_t{max} - min;
    const auto offset = static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(std::abs(span)));
    // Range(5, 2) has a span of -3 and gives 5, 4 or 3.
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

Vector2 RandomStream::InsideUnitCircle() {
    return InsideUnitBall<Vector2>(*this);
}

Vector3 RandomStream::InsideUnitSphere() {
    return InsideUnitBall<Vector3>(*this);
}

void Random::Seed(std::uint64_t seed) {
    shared = RandomStream(seed);
}

float Random::Value() {
    return shared.Value();
}

float Random::Range(float min, float max) {
    return shared.Range(min, max);
}

int Random::Range(int min, int max) {
    return shared.Range(min, max);
}

Vector2 Random::InsideUnitCircle() {
    return shared.InsideUnitCircle();
}

Vector3 Random::InsideUnitSphere() {
    return shared.InsideUnitSphere();
}

}  // namespace engine
