#include "engine/data/Value.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Text from outside must not be able to exhaust the stack.
constexpr int MaxDepth = 64;

Value FromJson(const Json& json) {
    if (json.is_boolean()) return {json.get<bool>()};
    if (json.is_number_unsigned()) return {json.get<std::uint64_t>()};
    if (json.is_number_integer()) return {json.get<std::int64_t>()};
    if (json.is_number()) return {json.get<double>()};
    if (json.is_string()) return {json.get<std::string>()};
    if (json.is_array()) {
        Value::List list;
        for (const auto& item : json) list.push_back(FromJson(item));
        return {std::move(list)};
    }
    if (json.is_object()) {
        Value::Record record;
        for (const auto& [key, item] : json.items()) record.push_back({key, FromJson(item)});
        return {std::move(record)};
    }
    return {};
}

struct JsonMaker {
    Json operator()(const Value::List& list) const {
        auto json = Json::array();
        for (const auto& item : list) json.push_back(std::visit(*this, item.data));
        return json;
    }

    Json operator()(const Value::Record& record) const {
        auto json = Json::object();
        for (const auto& [key, item] : record) json[key] = std::visit(*this, item.data);
        return json;
    }

    Json operator()(const auto& plain) const { return plain; }
};

}  // namespace

Value Value::Parse(std::string_view json) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > MaxDepth) throw DataError("not valid JSON: nested too deeply");
        return true;
    };
    try {
        return FromJson(Json::parse(json, limitDepth));
    } catch (const Json::exception& error) {
        const std::string_view what = error.what();
        throw DataError("not valid JSON:" + std::string(what.substr(what.find(']') + 1)));
    }
}

std::string Value::ToJson() const {
    return std::visit(JsonMaker{}, data).dump(-1, ' ', false, Json::error_handler_t::replace);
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
