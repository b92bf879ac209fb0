// A dictionary that settings store as two parallel lists: {"keyData": [...], "valueData": [...]}.
#pragma once

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include "engine/data/Fields.h"

template <class TKey, class TValue>
class SerializedDictionary : public std::map<TKey, TValue> {
public:
    using std::map<TKey, TValue>::map;

    /// Throws when the key is taken.
    void Add(TKey key, TValue value) {
        if (!this->emplace(std::move(key), std::move(value)).second) {
            throw std::invalid_argument("The dictionary already holds this key");
        }
    }

    /// On reading, a later duplicate key wins and the surplus of the longer list is ignored.
    void Describe(engine::Fields& fields) {
        std::vector<TKey> keyData;
        std::vector<TValue> valueData;
        for (const auto& [key, value] : *this) {
            keyData.push_back(key);
            valueData.push_back(value);
        }
        fields("keyData", keyData);
        fields("valueData", valueData);
        if (!fields.IsReading()) return;

        this->clear();
        for (std::size_t i = 0; i < std::min(keyData.size(), valueData.size()); ++i) {
            this->insert_or_assign(keyData[i], std::move(valueData[i]));
        }
    }
};
