// A typed key-value store on the device. All that one frame sets is written as one transaction.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/data/Fields.h"

namespace platform {

/// A value that holds no list.
template <class T>
concept PlainValue = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>;

class Store {
public:
    virtual ~Store() = default;

    /// `fallback` for a key that is absent or null; also, with a warning, for a value that cannot be read as a T. A
    /// list keeps the records that can be read, with a warning for each of the others (engine::DecodeSaved), and at
    /// most `most` entries, as many as it can hold: the rest are not read, and a warning says how many they were. No
    /// list belongs where a plain value does.
    template <class T>
    T Get(const std::string& key, T fallback = {},
          std::size_t most = PlainValue<T> ? 0 : std::numeric_limits<std::size_t>::max()) const {
        const auto* json = FindJson(key);
        if (!json) return fallback;
        try {
            T result = fallback;
            std::vector<engine::Value::LeftOut> leftOut;
            std::vector<std::string> passedOver;
            if (const auto value = engine::Value::ParseAtMost(*json, most, leftOut); !value.IsNull()) {
                engine::DecodeSaved(value, result, passedOver);
            }
            for (const auto& entries : leftOut) ReportLeftOut(key, entries, most);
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

    bool Has(const std::string& key) const { return FindJson(key) != nullptr; }

    /// What is saved under the key, as it was written.
    std::optional<std::string> GetJson(const std::string& key) const {
        const auto* json = FindJson(key);
        return json ? std::optional(*json) : std::nullopt;
    }
    virtual void SetJson(const std::string& key, std::string json) = 0;
    virtual void Delete(const std::string& key) = 0;
    /// Deletes everything for good: nothing that is set afterwards in this run reaches the disk.
    virtual void DeleteAll() = 0;

protected:
    /// Good until the key is next set or deleted: a saved value may be long, and is not copied to be read.
    virtual const std::string* FindJson(const std::string& key) const = 0;

private:
    static void ReportUnreadable(const std::string& key, const engine::DataError& error);
    static void ReportPassedOver(const std::string& key, const std::string& problem);
    static void ReportLeftOut(const std::string& key, const engine::Value::LeftOut& leftOut, std::size_t most);
};

/// save.db
Store& Saves();
/// preferences.db
Store& Preferences();

}  // namespace platform
