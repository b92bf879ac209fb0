// What the graphics processor holds for each shared description, for as long as that description lives.
#pragma once

#include <memory>
#include <unordered_map>

namespace engine::gl {

template <class Key, class Value>
class WeakCache {
public:
    /// A new key gets an empty value.
    Value& operator[](const Key& key) {
        auto& entry = entries[&key];
        if (entry.key.expired()) entry = {key.weak_from_this(), Value()};
        return entry.value;
    }

    void DropUnused() {
        std::erase_if(entries, [](const auto& entry) { return entry.second.key.expired(); });
    }

    void Clear() { entries.clear(); }

    template <class Visit>
    void ForEach(const Visit& visit) {
        for (auto& [key, entry] : entries) visit(entry.value);
    }

private:
    struct Entry {
        std::weak_ptr<const Key> key;
        Value value;
    };

    std::unordered_map<const Key*, Entry> entries;
};

}  // namespace engine::gl
