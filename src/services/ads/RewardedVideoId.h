// The uses of a rewarded video, each of which may have a placement of its own at the mediation service.
#pragma once

#include "engine/data/Fields.h"

enum class RewardedVideoId {
    DefaultRewardedVideo = 0,
    EndLevelMultiplier = 1,
    AllThreeUpgrades = 2,
    ExtraEnergy = 3,
    GridUnlock = 4,
    SpeedBoost = 5,
};

engine::EnumNames<RewardedVideoId> NamesOf(RewardedVideoId);
