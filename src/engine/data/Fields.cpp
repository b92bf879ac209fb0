/*
 * Checks JSON values and converts them to settings, and writes settings back as JSON. A Source is
 * a view of one value with a link to the one that holds it, so an error can spell out the full
 * path to the culprit. Fields looks up an object's members and remembers which were asked for;
 * whatever remains at the end is an unknown key. Failures are thrown as DataError, and the codecs
 * for plain types go through the overloads of ReadPlain.
 */
#include "engine/data/Fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include <fmt/format.h>

namespace engine {
namespace {

// Up to this many members, a field's key is looked for one member at a time.
constexpr std::size_t SmallRecord = 16;

/// A whole number as its sign and size, whatever form the text gives it.
struct Whole {
    bool isNegative = false;
    std::uint64_t magnitude = 0;
    /// Too large for 64 bits.
    bool isBeyond = false;
};

// Accepts a real number without a fraction, so 1e3 counts as 1000, while 2.5 gives none.
std::optional<Whole> AsWhole(const Value& value) {
    if (const auto* whole = std::get_if<std::uint64_t>(&value.data)) return Whole{.magnitude = *whole};
    if (const auto* signedWhole = std::get_if<std::int64_t>(&value.data)) {
        // Its size as the unsigned number of the same bits, negated without overflow.
        const auto bits = static_cast<std::uint64_t>(*signedWhole);
        return *signedWhole < 0 ? Whole{true, ~bits + 1} : Whole{.magnitude = bits};
    }
    if (const auto* real = std::get_if<double>(&value.data);
        real && std::isfinite(*real) && std::trunc(*real) == *real) {
        constexpr double TwoToThe64 = 18446744073709551616.0;
        const double size = std::abs(*real);
        // Converting a double of this size to 64 bits would be undefined, so it is caught first.
        if (size >= TwoToThe64) return Whole{*real < 0, std::numeric_limits<std::uint64_t>::max(), true};
        return Whole{*real < 0, static_cast<std::uint64_t>(size)};
    }
    return std::nullopt;
}

// Needs no return after the failure, because Fail always throws.
template <class T>
const T& Expect(const Source& source, std::string_view what) {
    if (const auto* value = std::get_if<T>(&source.value.data)) return *value;
    source.Fail(fmt::format("must be {}", what));
}

void ReadPlain(const Source& source, bool& value) {
    value = Expect<bool>(source, "true or false");
}

void ReadPlain(const Source& source, std::string& value) {
    value = Expect<std::string>(source, "a text");
}

// Whole numbers are welcome where a real one is wanted; beyond 2^53 they may be rounded.
void ReadPlain(const Source& source, double& value) {
    if (const auto* whole = std::get_if<std::uint64_t>(&source.value.data)) {
        value = static_cast<double>(*whole);
    } else if (const auto* negative = std::get_if<std::int64_t>(&source.value.data)) {
        value = static_cast<double>(*negative);
    } else {
        value = Expect<double>(source, "a number");
    }
}

void ReadPlain(const Source& source, float& value) {
    double wide = 0;
    ReadPlain(source, wide);
    // Checked while still a double, since narrowing a value outside a float's range is undefined.
    if (std::abs(wide) > std::numeric_limits<float>::max()) source.Fail("is too large");
    value = static_cast<float>(wide);
}

void ReadPlain(const Source& source, Color& value) {
    constexpr std::string_view Form = "a colour such as \"#FF9F1C\"";
    std::string text = Expect<std::string>(source, Form);
    // Without an opacity the colour is opaque: "#FF9F1C" is read as "#FF9F1CFF".
    if (text.size() == 7) text += "FF";

    std::uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    // The length is tested first, so text[0] exists. Eight hexadecimal digits always fit into 32
    // bits, so it is enough to check that all of them were read.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) {
        source.Fail(fmt::format("must be {}", Form));
    }
    value = Color::Hex(rgba >> 8, static_cast<float>(rgba & 0xFF) / 255);
}

void ReadPlain(const Source& source, Curve& value) {
    std::vector<Vector2> keys;
    Codec<decltype(keys)>::Read(source, keys);
    value = Curve(std::move(keys));
}

}  // namespace

// Climbs to the root, whose path is empty, and adds a step on the way back, as in
// "waves[2].speed".
std::string Source::Path() const {
    if (!holder) return "";
    std::string path = holder->Path();
    if (index) return fmt::format("{}[{}]", path, *index);
    return fmt::format("{}{}{}", path, path.empty() ? "" : ".", key);
}

// The new source points back at this one, which must outlive it.
Source Source::Member(const Value& member, std::string_view key) const {
    return {member, unknownKeys, this, key, {}, passedOver};
}

// The index must lie within the list; it is not checked here.
Source Source::Element(std::size_t index) const {
    return {AsList()[index], unknownKeys, this, {}, index, passedOver};
}

const Value::List& Source::AsList() const {
    return Expect<Value::List>(*this, "a list");
}

const Value::Record& Source::AsRecord() const {
    return Expect<Value::Record>(*this, "an object");
}

std::int64_t Source::AsSigned(std::int64_t min, std::int64_t max, Overflow overflow) const {
    const auto whole = AsWhole(value);
    if (!whole) Fail("must be a whole number");
    if (!whole->isBeyond) {
        // Two's complement, as the bits of the unsigned size negated.
        const auto number = static_cast<std::int64_t>(whole->isNegative ? ~whole->magnitude + 1 : whole->magnitude);
        // A size that does not fit flips the sign: 9223372036854775808 comes out negative although
        // the text was not, and is refused here.
        if (whole->isNegative == (number < 0) && number >= min && number <= max) return number;
    }
    // Only a number that is not negative can be replaced by the largest; one below zero and out of
    // range fails.
    if (!whole->isNegative && overflow == Overflow::IsLargest) return max;
    Fail(fmt::format("must be from {} to {}", min, max));
}

std::uint64_t Source::AsUnsigned(std::uint64_t max, Overflow overflow) const {
    const auto whole = AsWhole(value);
    if (!whole || whole->isNegative) Fail("must be a whole number from 0 up");
    if (!whole->isBeyond && whole->magnitude <= max) return whole->magnitude;
    if (overflow == Overflow::IsLargest) return max;
    Fail(fmt::format("must be at most {}", max));
}

void Source::Fail(std::string_view problem) const {
    const auto path = Path();
    throw DataError(path.empty() ? fmt::format("the value {}", problem) : fmt::format("\"{}\" {}", path, problem));
}

Fields::Fields(const Source& source) : source(&source) {
    // Called only for its check, so that a value that is not an object fails before any field is
    // read.
    source.AsRecord();
}

Fields::Fields(Value& destination) : destination(&destination) {
    // Makes the value an object at once, so that a type without fields is still written as one.
    destination.data = Value::Record{};
}

// Notes each lookup in `taken`, even a null one for an absent key, for CheckUnknownKeys to compare
// with.
const Value* Fields::Take(std::string_view key) {
    const auto& record = source->AsRecord();
    if (record.size() <= SmallRecord) return taken.emplace_back(source->value.Find(key));

    // Built at the first lookup and then reused. It points into the record, which must not change
    // meanwhile.
    if (byKey.empty()) {
        byKey.reserve(record.size());
        for (const auto& member : record) byKey.push_back(&member);
        // Stable, so that of several members with the same key the search finds the one that comes
        // first in the file.
        std::ranges::stable_sort(byKey, {}, &Value::Member::key);
    }
    const auto found =
        std::ranges::lower_bound(byKey, key, {}, [](const auto* member) -> std::string_view { return member->key; });
    return taken.emplace_back(found != byKey.end() && (*found)->key == key ? &(*found)->value : nullptr);
}

void Fields::Require(bool holds, std::string_view key, std::string_view problem) const {
    // Does nothing while writing, when there is no source. The value passed to Member is
    // irrelevant, as Fail only uses the path.
    if (source && !holds) source->Member(source->value, key).Fail(problem);
}

// Only for reading, and only after every field has been taken; a field taken later would be
// reported as unknown.
void Fields::CheckUnknownKeys() const {
    if (source->unknownKeys == UnknownKeys::Ignore) return;
    auto known = taken;
    // std::less orders pointers to unrelated objects reliably, which the plain operator does not
    // promise.
    std::ranges::sort(known, std::less{});
    for (const auto& [key, member] : source->AsRecord()) {
        // Compares addresses and not keys, so a second member with a key already taken is refused
        // as well.
        Require(std::ranges::binary_search(known, &member, std::less{}), key, "is not a known key");
    }
}

template <class T>
void PlainCodec<T>::Read(const Source& source, T& value) {
    ReadPlain(source, value);
}

template <class T>
Value PlainCodec<T>::Write(const T& value) {
    if constexpr (std::is_same_v<T, Color>) {
        const auto [r, g, b, a] = Color32::From(value);
        // The opacity is always written, so the text has the nine characters that ReadPlain
        // accepts as they are.
        return {fmt::format("#{:02X}{:02X}{:02X}{:02X}", r, g, b, a)};
    } else if constexpr (std::is_same_v<T, Curve>) {
        // Written as the list of keys that ReadPlain rebuilds the curve from.
        return Encode(value.Keys());
    } else if constexpr (std::is_same_v<T, float>) {
        return {static_cast<double>(value)};
    } else {
        return Value{value};
    }
}

// The templates are defined in this source file, so other files can only link to the types listed
// here. A new plain type needs a ReadPlain overload and a line of its own.
template struct PlainCodec<bool>;
template struct PlainCodec<float>;
template struct PlainCodec<double>;
template struct PlainCodec<std::string>;
template struct PlainCodec<Color>;
template struct PlainCodec<Curve>;

}  // namespace engine
