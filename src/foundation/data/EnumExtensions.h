// The values of an enumeration that lists its names with NamesOf.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/data/Fields.h"
#include "engine/math/Random.h"

namespace EnumExtensions {

/// Sorted by their numbers.
template <engine::NamedEnum T>
std::vector<T> GetValues() {
    std::vector<T> values;
    for (const auto& [value, name] : NamesOf(T{})) values.push_back(value);
    std::ranges::sort(values);
    return values;
}

template <engine::NamedEnum T>
T GetRandomValue() {
    const auto values = GetValues<T>();
    return engine::Random::Pick(values);
}

}  // namespace EnumExtensions
