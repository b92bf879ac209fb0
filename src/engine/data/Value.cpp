#include "engine/data/Value.h"

#include <algorithm>
#include <numeric>
#include <ranges>
#include <span>

#include <nlohmann/json.hpp>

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
        std::string what = error.what();
        // What was read last may be a whole long text, in bytes that are not UTF-8; the line and column say where.
        const bool isPlain = lastRead.size() <= MaxQuotedBytes &&
                             std::ranges::all_of(lastRead, [](unsigned char c) { return c >= ' ' && c <= '~'; });
        const auto quote = "; last read: '" + lastRead + "'";
        if (const auto at = what.find(quote); at != std::string::npos && !isPlain) what.erase(at, quote.size());
        throw DataError("not valid JSON:" + what.substr(what.find(']') + 1));
    }

    Value result;

private:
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
