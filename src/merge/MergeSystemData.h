// Maps a merge level to its template. Levels have no end, so past the last template they start again at the first.
#pragma once

#include <vector>

#include "foundation/Vocabulary.h"
#include "merge/Forward.h"

namespace Tavrono::MergeSystem {

class MergeSystemData {
public:
    /// Far beyond what play reaches. Saved levels are held to it, so that adding to one never overflows.
    static constexpr int HighestSavedLevel = 1'000'000;

    /// The template at index i carries the id i + 1.
    std::vector<Prefab<Item>> itemPrefabs;

    /// What a level read from a save counts as.
    static int ValidLevel(int savedLevel);

    int Count() const { return static_cast<int>(itemPrefabs.size()); }
    const Prefab<Item>& GetItemPrefab(int level) const;
    /// The level from 1 to Count that uses the same template.
    int GetInitialLevel(int level) const;
};

}  // namespace Tavrono::MergeSystem
