/*
 * Reads an asset's JSON file, lays any override for that name over it and hands the result to a
 * callback.
 */
#include "engine/data/Config.h"

#include <fmt/format.h>

#include "engine/Assets.h"

namespace engine {
namespace {

// {"b": {"d": 3}} over {"a": 1, "b": {"c": 2}} gives {"a": 1, "b": {"c": 2, "d": 3}}; a list is
// replaced whole.
Value Overlaid(Value base, const Value& overlay) {
    const auto* members = std::get_if<Value::Record>(&overlay.data);
    if (!members) return overlay;
    for (const auto& [key, member] : *members) {
        const Value* old = base.Find(key);
        base.Set(key, old ? Overlaid(*old, member) : member);
    }
    return base;
}

}  // namespace

Config::Config(std::filesystem::path folder, Overrides overrides)
    : folder(std::move(folder)), overrides(std::move(overrides)) {}

void Config::WithFile(const std::string& name, const std::function<void(const Value&)>& read) const {
    const auto path = folder / (name + ".json");
    try {
        if (!std::filesystem::is_regular_file(path)) throw DataError("the file is missing");
        Value value = Value::Parse(ReadFile(path));
        if (overrides.contains(name)) value = Overlaid(std::move(value), Value::Parse(overrides.at(name)));
        // Called inside the try, so that decoding errors name the file too.
        read(value);
    } catch (const std::runtime_error& error) {
        throw ConfigError(fmt::format("{}: {}", path.string(), error.what()));
    }
}

}  // namespace engine
