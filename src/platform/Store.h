// A typed key-value store on the device. All that one frame sets is written as one transaction.
#pragma once

#include <concepts>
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

template <class T>
inline constexpr bool IsOptional = false;
template <class T>
inline constexpr bool IsOptional<std::optional<T>> = true;

class Store {
public:
    virtual ~Store() = default;

    /// `fallback` for a key that is absent, or null where T is optional; also, with a warning, for a value that cannot
    /// be read as a T. A list keeps the records that can be read, with a warning for each of the others
    /// (engine::DecodeSaved), and at most `most` entries, as many as it can hold: the rest are not read, and a warning
    /// says how many they were. No list belongs where a plain value does.
    template <class T>
    T Get(const std::string& key, T fallback = {},
          std::size_t most = PlainValue<T> ? 0 : std::numeric_limits<std::size_t>::max()) const {
        T result = fallback;
        const bool isRead = Read(key, most, [&](const engine::Value& value, std::vector<std::string>& passedOver) {
            // The game writes null only for what may be absent.
            if (!value.IsNull() || !IsOptional<T>) engine::DecodeSaved(value, result, passedOver);
        });
        return isRead ? result : fallback;
    }

    /// A whole number from `min` to `max`; one above `max` is `max`, as an amount above the largest is. None for a key
    /// that is absent, and, with a warning, for a value that cannot be read or lies below `min`.
    template <std::signed_integral T>
    std::optional<T> GetWithin(const std::string& key, T min, T max) const {
        std::optional<T> result;
        Read(key, 0, [&](const engine::Value& value, std::vector<std::string>& passedOver) {
            const engine::Source source{.value = value, .passedOver = &passedOver};
            result = static_cast<T>(source.AsSigned(min, max, engine::Overflow::IsLargest));
        });
        return result;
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

    static void ReportUnreadable(const std::string& key, std::string_view problem);

private:
    /// Parses the value and hands it to `decode`, then says what was left out or passed over. False, after a warning,
    /// when it cannot be read, and for an absent key.
    template <class Decode>
    bool Read(const std::string& key, std::size_t most, const Decode& decode) const {
        const auto* json = FindJson(key);
        if (!json) return false;
        try {
            std::vector<engine::Value::LeftOut> leftOut;
            std::vector<std::string> passedOver;
            decode(engine::Value::ParseAtMost(*json, most, leftOut), passedOver);
            for (const auto& entries : leftOut) ReportLeftOut(key, entries, most);
            for (const auto& problem : passedOver) ReportPassedOver(key, problem);
            return true;
        } catch (const engine::DataError& error) {
            ReportUnreadable(key, error.what());
            return false;
        }
    }

    static void ReportPassedOver(const std::string& key, const std::string& problem);
    static void ReportLeftOut(const std::string& key, const engine::Value::LeftOut& leftOut, std::size_t most);
};

/// save.db
Store& Saves();
/// preferences.db
Store& Preferences();

}  // namespace platform
