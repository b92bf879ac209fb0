// Turns settings and saved records into JSON values and back. A record lists its fields once, for both directions:
//
//     void Describe(engine::Fields& fields) {
//         fields("level", level);
//         fields.Require(level >= 1, "level", "must be at least 1");
//     }
//
// A field may be a bool, number, text, enumeration, vector ([x, y]), colour ("#RRGGBB" or "#RRGGBBAA"), curve
// ([[time, value], ...]), optional, std::vector, std::deque, std::map or another record. An absent key leaves the field
// as it is.
#pragma once

#include <deque>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Value.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"

namespace engine {

/// An enumeration is written by name when a function beside it lists its names, and as a number otherwise:
///     inline engine::EnumNames<Mode> NamesOf(Mode) { return {{Mode::Holes, "Holes"}, {Mode::Stairs, "Stairs"}}; }
template <class Enum>
using EnumNames = std::vector<std::pair<Enum, std::string_view>>;

template <class Enum>
concept NamedEnum = requires(Enum value) {
    NamesOf(value);
};

/// Its number when the value has no name.
template <NamedEnum Enum>
std::string NameOf(Enum value) {
    for (const auto& [candidate, name] : NamesOf(value)) {
        if (candidate == value) return std::string(name);
    }
    return std::to_string(static_cast<int>(value));
}

/// Settings refuse keys that no field has; saves and web answers pass over them.
enum class UnknownKeys { Ignore, Refuse };

/// What a whole number above the largest that its field holds is taken for.
enum class Overflow { Fails, IsLargest };

/// A value on its way into a field, with where it is for the path that errors name. The path is made only for an
/// error, so that reading a long list spends nothing on it.
struct Source {
    const Value& value;
    UnknownKeys unknownKeys = UnknownKeys::Ignore;
    /// The source that holds this one, and the key or index of this one in it.
    const Source* holder = nullptr;
    std::string_view key;
    std::optional<std::size_t> index;
    /// Where a save notes the records that it passes over. Without it, one bad record fails the whole value.
    std::vector<std::string>* passedOver = nullptr;

    /// "rules[1].count"; empty for the top.
    std::string Path() const;
    /// The key must outlive the source.
    Source Member(const Value& member, std::string_view key) const;
    Source Element(std::size_t index) const;
    const Value::List& AsList() const;
    const Value::Record& AsRecord() const;
    /// A whole number in whatever form the text gives it (1000, 1e3, 1000.0), from `min` to `max`.
    std::int64_t AsSigned(std::int64_t min, std::int64_t max, Overflow overflow = Overflow::Fails) const;
    std::uint64_t AsUnsigned(std::uint64_t max, Overflow overflow = Overflow::Fails) const;
    /// Saves are read leniently.
    bool IsSaved() const { return passedOver != nullptr; }
    [[noreturn]] void Fail(std::string_view problem) const;
};

class Fields;

template <class T>
concept Described = requires(T& record, Fields& fields) {
    record.Describe(fields);
};

/// How a type is read and written. Specialise it for a type that is not a plain list of fields.
template <class T>
struct Codec;

template <class T>
Value Encode(const T& value) {
    return Codec<T>::Write(value);
}

/// Throws DataError, and may leave `target` half read.
template <class T>
void Decode(const Value& value, T& target, UnknownKeys unknownKeys = UnknownKeys::Ignore) {
    Codec<T>::Read(Source{value, unknownKeys}, target);
}

/// For saves: a list passes over the records that cannot be read, and names each in `passedOver`. That is every
/// element of the value itself when it is a list or a map, and the elements that are records in lists deeper down.
/// The plain elements of a deeper list fail the record that holds them, since their places may matter.
template <class T>
void DecodeSaved(const Value& value, T& target, std::vector<std::string>& passedOver) {
    Codec<T>::Read(Source{.value = value, .passedOver = &passedOver}, target);
}

class Fields {
public:
    explicit Fields(const Source& source);
    explicit Fields(Value& destination);

    template <class T>
    void operator()(std::string_view key, T& field) {
        if (destination) {
            destination->Set(std::string(key), Encode(field));
        } else if (const auto* member = Take(key)) {
            Codec<T>::Read(source->Member(*member, key), field);
        }
    }

    /// While reading, fails with an error that names `key` unless `holds`.
    void Require(bool holds, std::string_view key, std::string_view problem) const;
    bool IsReading() const { return source != nullptr; }
    void CheckUnknownKeys() const;

private:
    const Value* Take(std::string_view key);

    const Source* source = nullptr;
    Value* destination = nullptr;
    std::vector<const Value*> taken;
    /// The members of a large record by key, made at the first look-up, so that each look-up does not go through them
    /// all.
    std::vector<const Value::Member*> byKey;
};

/// The codecs of plain values, which Fields.cpp holds.
template <class T>
struct PlainCodec {
    static void Read(const Source& source, T& value);
    static Value Write(const T& value);
};

// clang-format off
template <> struct Codec<bool> : PlainCodec<bool> {};
template <> struct Codec<float> : PlainCodec<float> {};
template <> struct Codec<double> : PlainCodec<double> {};
template <> struct Codec<std::string> : PlainCodec<std::string> {};
template <> struct Codec<Color> : PlainCodec<Color> {};
template <> struct Codec<Curve> : PlainCodec<Curve> {};
// clang-format on

template <std::integral T>
T ReadWhole(const Source& source, Overflow overflow) {
    using Limits = std::numeric_limits<T>;
    if constexpr (std::is_signed_v<T>) {
        return static_cast<T>(source.AsSigned(Limits::min(), Limits::max(), overflow));
    } else {
        return static_cast<T>(source.AsUnsigned(Limits::max(), overflow));
    }
}

template <std::integral T>
struct Codec<T> {
    static void Read(const Source& source, T& value) {
        // Amounts stop at the largest that they can hold, so in a save a larger one stands for that. A setting out of
        // range is a mistake to be told.
        value = ReadWhole<T>(source, source.IsSaved() ? Overflow::IsLargest : Overflow::Fails);
    }

    static Value Write(T value) {
        return value >= T{} ? Value{static_cast<std::uint64_t>(value)} : Value{static_cast<std::int64_t>(value)};
    }
};

template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(const Source& source, T& value) {
        if constexpr (NamedEnum<T>) {
            const auto* text = std::get_if<std::string>(&source.value.data);
            std::string known;
            for (const auto& [candidate, name] : NamesOf(value)) {
                if (text && *text == name) return void(value = candidate);
                known.append(known.empty() ? "" : ", ").append(name);
            }
            source.Fail("must be one of " + known);
        } else {
            // Beyond the range of its numbers a value has no name either.
            value = static_cast<T>(ReadWhole<std::underlying_type_t<T>>(source, Overflow::Fails));
        }
    }

    static Value Write(T value) {
        if constexpr (NamedEnum<T>) {
            return {NameOf(value)};
        } else {
            return Encode(static_cast<std::underlying_type_t<T>>(value));
        }
    }
};

template <glm::length_t N, class T>
struct Codec<glm::vec<N, T>> {
    static void Read(const Source& source, glm::vec<N, T>& vector) {
        if (source.AsList().size() != N) source.Fail("must be a list of " + std::to_string(N) + " numbers");
        for (glm::length_t i = 0; i < N; ++i) Codec<T>::Read(source.Element(i), vector[i]);
    }

    static Value Write(const glm::vec<N, T>& vector) {
        Value::List list;
        for (glm::length_t i = 0; i < N; ++i) list.push_back(Encode(vector[i]));
        return {std::move(list)};
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Source& source, std::optional<T>& optional) {
        optional.reset();
        if (!source.value.IsNull()) Codec<T>::Read(source, optional.emplace());
    }

    static Value Write(const std::optional<T>& optional) { return optional ? Encode(*optional) : Value{}; }
};

/// Whether a bad element of this list is passed over (see DecodeSaved) rather than failing it.
template <class T>
bool PassesOver(const Source& list) {
    return list.passedOver && (!list.holder || Described<T>);
}

/// Reads each element, or notes and leaves out one that fails where the list passes over such elements.
template <class Items>
void ReadElements(const Source& source, Items& items) {
    using T = typename Items::value_type;
    if (!PassesOver<T>(source)) {
        items = Items(source.AsList().size());
        for (std::size_t i = 0; i < items.size(); ++i) Codec<T>::Read(source.Element(i), items[i]);
        return;
    }
    items = Items();
    for (std::size_t i = 0; i < source.AsList().size(); ++i) {
        T item{};
        try {
            Codec<T>::Read(source.Element(i), item);
        } catch (const DataError& error) {
            source.passedOver->push_back(error.what());
            continue;
        }
        items.push_back(std::move(item));
    }
}

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Source& source, std::vector<T>& items) { ReadElements(source, items); }

    static Value Write(const std::vector<T>& items) {
        Value::List list;
        for (const auto& item : items) list.push_back(Encode(item));
        return {std::move(list)};
    }
};

/// For records that others hold on to: adding one at the end moves none of the rest.
template <class T>
struct Codec<std::deque<T>> {
    static void Read(const Source& source, std::deque<T>& items) { ReadElements(source, items); }

    static Value Write(const std::deque<T>& items) {
        Value::List list;
        for (const auto& item : items) list.push_back(Encode(item));
        return {std::move(list)};
    }
};

/// A record whose keys are the map's: texts, names of an enumeration, or whole numbers.
template <class Key, class T>
struct Codec<std::map<Key, T>> {
    static constexpr bool IsTextKey = std::is_same_v<Key, std::string> || NamedEnum<Key>;

    static void Read(const Source& source, std::map<Key, T>& map) {
        map.clear();
        for (const auto& [text, member] : source.AsRecord()) {
            try {
                const Value keyValue = IsTextKey ? Value{text} : Value::Parse(text);
                Key key{};
                Codec<Key>::Read(source.Member(keyValue, text), key);
                T item{};
                Codec<T>::Read(source.Member(member, text), item);
                map[key] = std::move(item);
            } catch (const DataError& error) {
                if (!PassesOver<T>(source)) throw;
                source.passedOver->push_back(error.what());
            }
        }
    }

    static Value Write(const std::map<Key, T>& map) {
        // The map's keys are different, and so are their texts.
        Value::Record record;
        record.reserve(map.size());
        for (const auto& [key, item] : map) {
            Value keyValue = Encode(key);
            record.push_back(
                {IsTextKey ? std::get<std::string>(std::move(keyValue.data)) : keyValue.ToJson(), Encode(item)});
        }
        return {std::move(record)};
    }
};

template <Described T>
struct Codec<T> {
    static void Read(const Source& source, T& record) {
        Fields fields(source);
        record.Describe(fields);
        fields.CheckUnknownKeys();
    }

    static Value Write(const T& record) {
        Value value;
        Fields fields(value);
        // One Describe serves both directions; while writing it changes nothing.
        const_cast<T&>(record).Describe(fields);
        return value;
    }
};

}  // namespace engine
