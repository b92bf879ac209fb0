// A typed key-value store on the device. All that one frame sets is written as one transaction.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/Fields.h"

namespace platform {

class Store {
public:
    virtual ~Store() = default;

    /// `fallback` for a key that is absent or null; also, with a warning, for a value that cannot be read as a T. A
    /// list keeps the records that can be read, with a warning for each of the others (engine::DecodeSaved).
    template <class T>
    T Get(const std::string& key, T fallback = {}) const {
        const auto json = GetJson(key);
        if (!json) return fallback;
        try {
            T result = fallback;
            std::vector<std::string> passedOver;
            if (const auto value = engine::Value::Parse(*json); !value.IsNull()) {
                engine::DecodeSaved(value, result, passedOver);
            }
            for (const auto& problem : passedOver) ReportPassedOver(key, problem);
            return result;
        } catch (const engine::DataError& error) {
            ReportUnreadable(key, error);
            return fallback;
        }
    }

    template <class T>
    void Set(const std::string& key, const T& value) {
        SetJson(key, engine::Encode(value).ToJson());
    }

    bool Has(const std::string& key) const { return GetJson(key).has_value(); }

    virtual std::optional<std::string> GetJson(const std::string& key) const = 0;
    virtual void SetJson(const std::string& key, std::string json) = 0;
    virtual void Delete(const std::string& key) = 0;
    /// Deletes everything for good: nothing that is set afterwards in this run reaches the disk.
    virtual void DeleteAll() = 0;

private:
    static void ReportUnreadable(const std::string& key, const engine::DataError& error);
    static void ReportPassedOver(const std::string& key, const std::string& problem);
};

/// save.db
Store& Saves();
/// preferences.db
Store& Preferences();

}  // namespace platform
