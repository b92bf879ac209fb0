/*
 * Folds an endless merge level onto the templates, and clamps saved levels.
 */
#include "merge/MergeSystemData.h"

#include <algorithm>

namespace Tavrono::MergeSystem {

int MergeSystemData::ValidLevel(int savedLevel) {
    return std::clamp(savedLevel, 1, HighestSavedLevel);
}

const Prefab<Item>& MergeSystemData::GetItemPrefab(int level) const {
    return itemPrefabs.at(GetInitialLevel(level) - 1);
}

int MergeSystemData::GetInitialLevel(int level) const {
    if (itemPrefabs.empty()) return level;

    // With 10 templates, level 12 gives 2, and level 20 gives 10, since a remainder of 0 means the
    // last one.
    const int remainder = level % Count();
    return remainder == 0 ? Count() : remainder;
}

}  // namespace Tavrono::MergeSystem
