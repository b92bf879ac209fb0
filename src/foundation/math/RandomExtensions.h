// Random points, and random picks that may be weighted. A pick from an empty collection throws std::out_of_range.
#pragma once

#include <concepts>
#include <optional>
#include <vector>

#include "engine/math/Random.h"
#include "foundation/Vocabulary.h"
#include "foundation/collections/ItemWithProbability.h"

namespace RandomExtensions {

/// Points (x, 0, z) at least two radii apart. It gives up after 100 attempts, so there may be fewer than asked.
std::vector<Vector3> GenerateNonOverlappingPoints(int minPointsCount, Vector2 localBoundX, Vector2 localBoundZ,
                                                  float minRadius);
/// Draws nothing itself: the caller gives the angle, in degrees.
Vector2 GetRandomPointOnCircle(Vector2 center, float radius, float angle);
/// On a ring around `center` in the x-y plane.
Vector3 RandomAround(Vector3 center, float minDist, float maxDist);
/// -1 or 1.
int RandomInvert();

template <class Items>
auto& PeekRandom(Items& items) {
    return engine::Random::Pick(items);
}

template <class Items>
auto& RandomFrom(Items& from) {
    return engine::Random::Pick(from);
}

template <std::derived_from<IRandom> T>
auto PickByWeight(const std::vector<T>& items) {
    if (items.empty()) throw std::out_of_range("Cannot pick from an empty collection");

    double total = 0;
    for (const auto& item : items) total += item.Probability();

    // Whole steps keep the draw below the total, so that a last item without weight is never taken.
    constexpr int Steps = 1 << 30;
    double remaining = total * engine::Random::Range(0, Steps) / Steps;
    auto picked = items.begin();
    for (; picked + 1 != items.end() && picked->Probability() <= remaining; ++picked) {
        remaining -= picked->Probability();
    }
    return picked;
}

/// None for an empty list.
template <std::derived_from<IRandom> T>
std::optional<T> ReturnRandom(const std::vector<T>& items) {
    if (items.empty()) return std::nullopt;
    return *PickByWeight(items);
}

/// Independent picks: an item can come more than once.
template <std::derived_from<IRandom> T>
std::vector<T> ReturnRandom(const std::vector<T>& items, int numberToSelect) {
    std::vector<T> picks;
    for (int i = 0; i < numberToSelect; ++i) picks.push_back(*PickByWeight(items));
    return picks;
}

template <std::derived_from<IRandom> T>
std::vector<T> ReturnRandomNoRepeat(std::vector<T> items, int numberToSelect) {
    std::vector<T> picks;
    for (int i = 0; i < numberToSelect; ++i) {
        const auto picked = PickByWeight(items);
        picks.push_back(*picked);
        items.erase(picked);
    }
    return picks;
}

}  // namespace RandomExtensions
