// A group of cells that one video unlocks.
#pragma once

#include "merge/grid/CellsGroup.h"

class HyperCasualButtonRewardedVideo;

namespace Tavrono::MergeSystem {

class CellsGroupAd : public CellsGroup {
public:
    Ref<HyperCasualButtonRewardedVideo> buyButton;

    void Initialize() override;
    void OnUnlocked();
};

}  // namespace Tavrono::MergeSystem
