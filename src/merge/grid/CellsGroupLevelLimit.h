// A group of cells that a series of videos unlocks, and that is only offered from a certain level on.
#pragma once

#include "merge/grid/CellsGroup.h"

class HyperCasualButtonMultiRewardedVideo;

class CellsGroupLevelLimit : public CellsGroup {
public:
    /// The id that the board gives its one group of this kind.
    static constexpr int GroupId = 2;

    /// The cover's look below the level, and from it on.
    Ref<RectObject> hiddenGroup;
    Ref<RectObject> mainGroup;
    Ref<HyperCasualButtonMultiRewardedVideo> buyButton;
    Ref<engine::Label> levelLimitText;

    void Initialize() override;
    void OnVideoWatched();

    /// These two change the cover's look, not the cells' locks.
    void LockByLevel();
    void UnlockByLevel();
    void SetLevelLimitText(int level);
};
