// The bottle templates, one per drink level. Higher levels go round the list again.
#pragma once

#include <vector>

#include "foundation/Vocabulary.h"

class StairsBottle;

struct StairsBottlesData {
    /// Must not be empty.
    std::vector<Prefab<StairsBottle>> itemPrefabs;

    const Prefab<StairsBottle>& GetItemPrefab(int level) const { return itemPrefabs.at(GetInitialLevel(level) - 1); }

    /// The level, from 1 to the number of templates, whose template `targetLevel` uses.
    int GetInitialLevel(int targetLevel) const {
        const int count = static_cast<int>(itemPrefabs.size());
        return count == 0 || targetLevel % count == 0 ? count : targetLevel % count;
    }
};
