// The game's one source of chance. The engine seeds it, so the same seed gives the same game.
#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

#include "engine/math/Math.h"

namespace engine {

/// A stream of its own, for looks (particles, scenery) that must not disturb the draws of the rules.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

    /// From 0 to 1, both included.
    float Value();
    /// Both ends included.
    float Range(float min, float max);
    /// `min` included, `max` excluded; equal bounds give `min`, reversed ones give max + 1 to min.
    int Range(int min, int max);
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();

private:
    std::uint64_t Next();

    std::uint64_t state;
};

namespace Random {

void Seed(std::uint64_t seed);
float Value();
float Range(float min, float max);
int Range(int min, int max);
Vector2 InsideUnitCircle();
Vector3 InsideUnitSphere();

/// One element, uniformly. Throws when there is none.
template <class Items>
auto& Pick(Items& items) {
    if (std::empty(items)) throw std::out_of_range("Cannot pick from an empty collection");
    return *std::next(std::begin(items), Range(0, static_cast<int>(std::size(items))));
}

}  // namespace Random
}  // namespace engine
