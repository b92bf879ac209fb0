#include "engine/data/Value.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>
#include <optional>
#include <ranges>
#include <span>

#include <fmt/format.h>
#include <locale.h>
#include <nlohmann/json.hpp>
#include <stdlib.h>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Text from outside must not be able to exhaust the stack.
constexpr int MaxDepth = 64;
// What the parser read last is quoted in its error up to this length.
constexpr std::size_t MaxQuotedBytes = 32;
// Up to this many members, repeated keys are looked for one pair at a time.
constexpr std::size_t SmallRecord = 16;

/// A repeated key keeps its first place and takes its last value. Keys are compared only with those of the same hash,
/// rather than each with all keys before it, so that a record of many keys is as quick to read as a list.
void DropRepeatedKeys(Value::Record& record) {
    if (record.size() < 2) return;
    std::vector<bool> isDropped(record.size());
    bool isAnyDropped = false;
    const auto keep = [&](std::size_t first, std::size_t repeat) {
        record[first].value = std::move(record[repeat].value);
        isDropped[repeat] = isAnyDropped = true;
    };
    // Each in turn with those before it; for few keys.
    const auto compareEach = [&](std::span<const std::uint32_t> indices) {
        for (std::size_t later = 1; later < indices.size(); ++later) {
            for (std::size_t first = 0; first < later; ++first) {
                if (!isDropped[indices[first]] && record[indices[first]].key == record[indices[later]].key) {
                    keep(indices[first], indices[later]);
                    break;
                }
            }
        }
    };
    // Sorted by key; for many keys of one hash, which a text made for it could hold.
    const auto compareSorted = [&](std::span<std::uint32_t> indices) {
        std::ranges::stable_sort(indices, {},
                                 [&](std::uint32_t index) -> std::string_view { return record[index].key; });
        for (std::uint32_t first = indices.front(); const auto index : indices.subspan(1)) {
            if (record[index].key == record[first].key) {
                keep(first, index);
            } else {
                first = index;
            }
        }
    };

    std::vector<std::uint32_t> order(record.size());
    std::iota(order.begin(), order.end(), 0u);
    if (record.size() <= SmallRecord) {
        compareEach(order);
    } else {
        std::vector<std::size_t> hashes(record.size());
        for (std::size_t index = 0; index < record.size(); ++index)
            hashes[index] = std::hash<std::string>{}(record[index].key);
        std::ranges::sort(order, [&](std::uint32_t a, std::uint32_t b) {
            return hashes[a] != hashes[b] ? hashes[a] < hashes[b] : a < b;
        });
        for (std::size_t from = 0, to = 0; from < order.size(); from = to) {
            while (to < order.size() && hashes[order[to]] == hashes[order[from]]) ++to;
            const std::span group(order.data() + from, to - from);
            if (group.size() <= SmallRecord) {
                compareEach(group);
            } else {
                compareSorted(group);
            }
        }
    }

    if (!isAnyDropped) return;
    std::size_t index = 0;
    std::erase_if(record, [&](const Value::Member&) { return isDropped[index++]; });
}

/// Just past the end of the string that opens at `start`, or the end of the text.
std::size_t PastString(std::string_view json, std::size_t start) {
    for (auto at = start + 1; at < json.size(); ++at) {
        at = json.find('"', at);
        if (at == std::string_view::npos) break;
        // A quote after an even number of backslashes is not escaped.
        std::size_t backslashes = 0;
        while (json[at - 1 - backslashes] == '\\') ++backslashes;
        if (backslashes % 2 == 0) return at + 1;
    }
    return json.size();
}

constexpr std::uint64_t EachByte(unsigned char c) {
    return 0x0101010101010101u * c;
}

/// The high bit of each byte of the word that is zero, and no other bit.
constexpr std::uint64_t ZeroBytes(std::uint64_t word) {
    constexpr auto Low = EachByte(0x7F);
    return ~(((word & Low) + Low) | word) & ~Low;
}

/// Of a word of high bits: the multiplication adds up its bytes in the highest, without a library call.
constexpr std::size_t CountOf(std::uint64_t highBits) {
    return static_cast<std::size_t>(((highBits >> 7) * EachByte(1)) >> 56);
}

/// Where the list around `from` closes, and the commas of its own between: each begins an entry.
std::pair<std::size_t, std::size_t> EndOfList(std::string_view json, std::size_t from) {
    // Eight characters are looked at together, for the first that may change what the next ones mean and for the
    // commas before it. With the bit for lower case set, "[" and "]" read as "{" and "}". The first character is the
    // lowest byte of the word.
    static_assert(std::endian::native == std::endian::little);
    constexpr auto Word = sizeof(std::uint64_t);
    int depth = 0;
    std::size_t commas = 0;
    bool isInString = false;
    for (auto at = from; at < json.size();) {
        if (std::uint64_t word = 0; at + Word <= json.size()) {
            std::memcpy(&word, json.data() + at, Word);
            const auto folded = word | EachByte(0x20);
            const auto marks = ZeroBytes(word ^ EachByte('"')) |
                               (isInString ? ZeroBytes(word ^ EachByte('\\'))
                                           : ZeroBytes(folded ^ EachByte('{')) | ZeroBytes(folded ^ EachByte('}')));
            const auto plain = static_cast<std::size_t>(std::countr_zero(marks)) / 8;
            const auto before = plain == Word ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * plain)) - 1;
            if (!isInString && depth == 0) commas += CountOf(ZeroBytes(word ^ EachByte(',')) & before);
            at += plain;
            if (plain == Word) continue;
        }

        const char c = json[at++];
        if (isInString) {
            // A backslash escapes the next character.
            if (c == '\\') ++at;
            isInString = c != '"';
            continue;
        }
        switch (c) {
            case '"': isInString = true; break;
            case '[':
            case '{': ++depth; break;
            case ']':
            case '}':
                if (depth-- == 0) return {at - 1, commas};
                break;
            case ',': commas += depth == 0; break;
            default: break;
        }
    }
    return {json.size(), commas};
}

/// A list or record that the text has opened.
struct Holder {
    bool isList = false;
    /// The entry being read: the commas so far.
    std::size_t index = 0;
    /// The key of the member being read.
    std::string_view key;
    bool isKeyNext = false;
};

/// The path of the innermost holder, as DataError messages give it.
std::string PathOf(const std::vector<Holder>& open) {
    std::string path;
    for (std::size_t level = 1; level < open.size(); ++level) {
        const auto& holder = open[level - 1];
        if (holder.isList) {
            path += fmt::format("[{}]", holder.index);
        } else {
            path.append(path.empty() ? "" : ".").append(holder.key);
        }
    }
    return path;
}

/// The text without the entries of each list past its first `most`, or nothing when no list has more. It looks only
/// for where strings, lists and records begin and end and where entries part, and leaves it to the parser to tell
/// whether what is kept is JSON; of what is left out it only counts the entries.
std::optional<std::string> WithoutEntriesPast(std::string_view json, std::size_t most,
                                              std::vector<Value::LeftOut>& leftOut) {
    std::vector<Holder> open;
    std::string kept;
    std::size_t keptUpTo = 0;
    // From `from` to the end of the innermost list, which holds `entries` before the commas in between.
    const auto leaveOut = [&](std::size_t from, std::size_t entries) {
        const auto [end, commas] = EndOfList(json, from);
        kept.append(json.substr(keptUpTo, from - keptUpTo));
        keptUpTo = end;
        leftOut.push_back({PathOf(open), entries + commas});
        return end;
    };

    for (std::size_t at = 0; at < json.size();) {
        const char c = json[at];
        if (c == '"') {
            const auto end = PastString(json, at);
            if (!open.empty() && std::exchange(open.back().isKeyNext, false)) {
                open.back().key = json.substr(at + 1, end - at - 2);
            }
            at = end;
            continue;
        }
        ++at;
        if (c == '[' || c == '{') {
            // Deeper than the parser goes, and it would still build all before it on its way there.
            if (open.size() >= MaxDepth) throw DataError("not valid JSON: nested too deeply");
            open.push_back({.isList = c == '[', .isKeyNext = c == '{'});
            if (c == '[' && most == 0) {
                const auto next = json.find_first_not_of(" \t\n\r", at);
                if (next != std::string_view::npos && json[next] != ']') at = leaveOut(at, 1);
            }
        } else if (c == ']' || c == '}') {
            if (!open.empty()) open.pop_back();
        } else if (c == ',' && !open.empty()) {
            auto& holder = open.back();
            if (!holder.isList) {
                holder.isKeyNext = true;
            } else if (++holder.index == most) {
                at = leaveOut(at - 1, 0);
            }
        }
    }
    if (keptUpTo == 0) return std::nullopt;
    kept.append(json.substr(keptUpTo));
    return kept;
}

/// Builds the value as the parser reads it, without a document of the parser's own in between.
class Builder {
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    explicit Builder(const std::stop_token& stop) : stop(stop) {}

    bool null() { return Put({}); }
    bool boolean(bool value) { return Put({value}); }
    bool number_integer(number_integer_t value) { return Put({std::int64_t{value}}); }
    bool number_unsigned(number_unsigned_t value) { return Put({std::uint64_t{value}}); }
    bool number_float(number_float_t value, const string_t&) { return Put({double{value}}); }
    bool string(string_t& value) { return Put({std::move(value)}); }
    bool binary(binary_t&) { return false; }

    bool start_object(std::size_t) { return Open({Value::Record{}}); }
    bool key(string_t& value) {
        key_ = std::move(value);
        return true;
    }
    bool end_object() {
        DropRepeatedKeys(std::get<Value::Record>(open.back()->data));
        open.pop_back();
        return true;
    }

    bool start_array(std::size_t) { return Open({Value::List{}}); }
    bool end_array() {
        open.pop_back();
        return true;
    }

    bool parse_error(std::size_t, const std::string& lastRead, const nlohmann::detail::exception& error) {
        isOverflow = error.id == NumberOverflow;
        std::string what = error.what();
        // What was read last may be a whole long text, in bytes that are not UTF-8; the line and column say where.
        const bool isPlain = lastRead.size() <= MaxQuotedBytes &&
                             std::ranges::all_of(lastRead, [](unsigned char c) { return c >= ' ' && c <= '~'; });
        const auto quote = "; last read: '" + lastRead + "'";
        if (const auto at = what.find(quote); at != std::string::npos && !isPlain) what.erase(at, quote.size());
        throw DataError("not valid JSON:" + what.substr(what.find(']') + 1));
    }

    Value result;
    /// The text held a number beyond the largest.
    bool isOverflow = false;

private:
    /// The parser's error for a number beyond the largest.
    static constexpr int NumberOverflow = 406;

    bool Put(Value value) {
        Add(std::move(value));
        return true;
    }

    Value& Add(Value value) {
        if (stop.stop_requested()) throw DataError("not read: reading was stopped");
        if (open.empty()) return result = std::move(value);
        auto& holder = open.back()->data;
        if (auto* list = std::get_if<Value::List>(&holder)) return list->emplace_back(std::move(value));
        return std::get<Value::Record>(holder).emplace_back(std::move(key_), std::move(value)).value;
    }

    bool Open(Value container) {
        if (open.size() >= MaxDepth) throw DataError("not valid JSON: nested too deeply");
        // A holder does not grow while a value inside it is open, so the pointers stay good.
        open.push_back(&Add(std::move(container)));
        return true;
    }

    const std::stop_token& stop;
    std::vector<Value*> open;
    std::string key_;
};

/// The text with every number beyond the largest written as the largest of its sign, or nothing when it holds none.
/// Strings are passed over whole, so that a key or a text that looks like a number stays as it is.
std::optional<std::string> WithLargestForBeyond(std::string_view json) {
    constexpr std::string_view NumberCharacters = "0123456789+-.eE";
    static const auto Largest = fmt::format("{}", std::numeric_limits<double>::max());
    // To read the numbers as the parser does, in every locale.
    static const locale_t plain = newlocale(LC_ALL_MASK, "C", nullptr);
    std::string kept;
    std::size_t keptUpTo = 0;
    for (std::size_t at = 0; at < json.size();) {
        const char c = json[at];
        if (c == '"') {
            at = PastString(json, at);
            continue;
        }
        if (c != '-' && (c < '0' || c > '9')) {
            ++at;
            continue;
        }
        const auto end = std::min(json.find_first_not_of(NumberCharacters, at), json.size());
        const std::string number(json.substr(at, end - at));
        if (const double read = strtod_l(number.c_str(), nullptr, plain); std::isinf(read)) {
            kept.append(json.substr(keptUpTo, at - keptUpTo)).append(read < 0 ? "-" : "").append(Largest);
            keptUpTo = end;
        }
        at = end;
    }
    if (keptUpTo == 0) return std::nullopt;
    kept.append(json.substr(keptUpTo));
    return kept;
}

void WriteText(const std::string& text, std::string& json) {
    json += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Write(const Value& value, std::string& json) {
    if (const auto* text = std::get_if<std::string>(&value.data)) {
        WriteText(*text, json);
    } else if (const auto* list = std::get_if<Value::List>(&value.data)) {
        json += '[';
        for (const auto& item : *list) {
            if (&item != list->data()) json += ',';
            Write(item, json);
        }
        json += ']';
    } else if (const auto* record = std::get_if<Value::Record>(&value.data)) {
        json += '{';
        for (const auto& member : *record) {
            if (&member != record->data()) json += ',';
            WriteText(member.key, json);
            json += ':';
            Write(member.value, json);
        }
        json += '}';
    } else {
        json += std::visit(
            [](const auto& plain) -> std::string {
                using Plain = std::decay_t<decltype(plain)>;
                if constexpr (std::is_same_v<Plain, Value::List> || std::is_same_v<Plain, Value::Record>) {
                    return {};
                } else {
                    return Json(plain).dump();
                }
            },
            value.data);
    }
}

}  // namespace

Value Value::Parse(std::string_view json, const std::stop_token& stop) {
    Builder builder(stop);
    Json::sax_parse(json, &builder);
    return std::move(builder.result);
}

Value Value::ParseSaved(std::string_view json) {
    std::optional<std::string> rewritten;
    {
        const std::stop_token never;
        Builder builder(never);
        try {
            Json::sax_parse(json, &builder);
            return std::move(builder.result);
        } catch (const DataError&) {
            // Rare enough to be read twice, so that the common case pays nothing for it.
            if (builder.isOverflow) rewritten = WithLargestForBeyond(json);
            if (!rewritten) throw;
        }
    }
    return Parse(*rewritten);
}

Value Value::ParseAtMost(std::string_view json, std::size_t most, std::vector<LeftOut>& leftOut) {
    if (most == std::numeric_limits<std::size_t>::max()) return ParseSaved(json);
    std::vector<LeftOut> cuts;
    const auto shortened = WithoutEntriesPast(json, most, cuts);
    Value value = ParseSaved(shortened ? *shortened : json);
    // Only for a value that is read.
    leftOut.insert(leftOut.end(), cuts.begin(), cuts.end());
    return value;
}

std::string Value::ToJson() const {
    std::string json;
    Write(*this, json);
    return json;
}

const Value* Value::Find(std::string_view key) const {
    const auto* record = std::get_if<Record>(&data);
    if (!record) return nullptr;
    const auto member = std::ranges::find(*record, key, &Member::key);
    return member == record->end() ? nullptr : &member->value;
}

void Value::Set(std::string key, Value value) {
    if (!std::holds_alternative<Record>(data)) data = Record{};
    auto& record = std::get<Record>(data);
    if (const auto member = std::ranges::find(record, key, &Member::key); member != record.end()) {
        member->value = std::move(value);
    } else {
        record.push_back({std::move(key), std::move(value)});
    }
}

}  // namespace engine
