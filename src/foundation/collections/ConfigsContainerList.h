// Base of settings assets that keep a list of records.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/data/Fields.h"
#include "engine/math/Random.h"

template <class T>
class ConfigsContainerList {
public:
    std::vector<T> configs;

    bool Contains(const T& config) const { return std::find(configs.begin(), configs.end(), config) != configs.end(); }
    /// Throws when there is none.
    const T& GetRandomConfig() const { return engine::Random::Pick(configs); }

    void Describe(engine::Fields& fields) { fields("configs", configs); }
};
