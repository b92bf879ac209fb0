// Draws elements at random, and repeats none until all have been drawn.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/data/Fields.h"
#include "engine/math/Random.h"
#include "engine/render/Handles.h"

// Keeps a pool of undrawn indices beside the elements. GetRandomIndex refills the pool when it is
// empty, picks one entry and removes it, and GetRandom looks up the element there. A new object
// starts with an empty pool, so its first draw fills it.
template <class T>
class UnrepeatableArray {
public:
    UnrepeatableArray() = default;
    explicit UnrepeatableArray(std::vector<T> elements) : array(std::move(elements)) {}

    int Length() const { return static_cast<int>(array.size()); }
    const std::vector<T>& Array() const { return array; }
    T& operator[](int index) { return array.at(index); }
    const T& operator[](int index) const { return array.at(index); }

    void FillIndices() {
        for (int i = 0; i < Length(); ++i) indices.push_back(i);
    }

    /// Throws when the array is empty.
    int GetRandomIndex() {
        if (indices.empty()) FillIndices();
        const int index = engine::Random::Pick(indices);
        // Removal is by value, as Pick yields the stored index and not its position in the pool.
        indices.erase(std::ranges::find(indices, index));
        return index;
    }

    const T& GetRandom() { return array[GetRandomIndex()]; }

    void Describe(engine::Fields& fields) {
        fields("array", array);
        // Indices left from the old array might not fit the one just read.
        if (fields.IsReading()) indices.clear();
    }

private:
    std::vector<T> array;
    /// Not yet drawn in this cycle.
    std::vector<int> indices;
};

using UnrepeatableArraySprite = UnrepeatableArray<engine::SpritePtr>;
