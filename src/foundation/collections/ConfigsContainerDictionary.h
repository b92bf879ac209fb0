// Base of settings assets that keep one record per value of an enumeration.
#pragma once

#include "foundation/collections/SerializedDictionary.h"

template <class TConfig, class TId>
class ConfigsContainerDictionary {
public:
    using ConfigsDictionary = SerializedDictionary<TId, TConfig>;

    ConfigsDictionary configs;

    /// Null when the id has no entry.
    const TConfig* GetConfig(TId configId) const {
        const auto entry = configs.find(configId);
        return entry == configs.end() ? nullptr : &entry->second;
    }

    bool Contains(TId configId) const { return configs.contains(configId); }

    /// Whether it is one of this asset's own records; a copy is not.
    bool Contains(const TConfig& config) const {
        return std::ranges::any_of(configs, [&](const auto& entry) { return &entry.second == &config; });
    }

    /// An asset with more fields calls this from its own Describe.
    void Describe(engine::Fields& fields) { fields("configs", configs); }
};
