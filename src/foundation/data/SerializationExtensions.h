// Whatever engine::Fields can describe, as JSON text or as bytes. Malformed input throws engine::DataError.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/data/Fields.h"

namespace SerializationExtensions {

template <class T>
std::string ToJson(const T& object) {
    return engine::Encode(object).ToJson();
}

template <class T>
T FromJson(std::string_view json) {
    T object{};
    engine::Decode(engine::Value::Parse(json), object);
    return object;
}

/// `defaultObj` for an empty text and for null.
template <class T>
T FromJson(std::string_view json, T defaultObj) {
    if (json.empty()) return defaultObj;
    return FromJson<std::optional<T>>(json).value_or(std::move(defaultObj));
}

template <class T>
std::vector<std::uint8_t> ObjectToByteArray(const T& object) {
    const auto json = ToJson(object);
    return {json.begin(), json.end()};
}

/// The caller names the type, so the bytes cannot choose what is made.
template <class T>
T ByteArrayToObject(std::span<const std::uint8_t> bytes) {
    return FromJson<T>(std::string(bytes.begin(), bytes.end()));
}

}  // namespace SerializationExtensions
