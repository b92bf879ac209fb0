// The designers' settings: a folder with one JSON file per asset, read while the scene is built.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/data/Fields.h"

namespace engine {

/// A settings file that is missing, malformed, wrongly typed or holds an unknown key. The message names file and key.
class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Config {
public:
    /// From an asset's name to JSON that is laid over its file: records merge, anything else replaces.
    using Overrides = std::map<std::string, std::string>;

    explicit Config(std::filesystem::path folder, Overrides overrides = {});

    /// Reads `<name>.json` into `target`; an absent key leaves the field as it is.
    template <class T>
    void Read(const std::string& name, T& target) const {
        WithFile(name, [&](const Value& value) { Decode(value, target, UnknownKeys::Refuse); });
    }

    template <class T>
    T Load(const std::string& name) const {
        T settings{};
        Read(name, settings);
        return settings;
    }

private:
    void WithFile(const std::string& name, const std::function<void(const Value&)>& read) const;

    std::filesystem::path folder;
    Overrides overrides;
};

}  // namespace engine
