/*
 * Pairs each RewardedVideoId value with its text; the parameter has no name because its type alone
 * picks the NamesOf overload.
 */
#include "services/ads/RewardedVideoId.h"

engine::EnumNames<RewardedVideoId> NamesOf(RewardedVideoId) {
    using enum RewardedVideoId;
    return {
        {DefaultRewardedVideo, "DefaultRewardedVideo"},
        {EndLevelMultiplier, "EndLevelMultiplier"},
        {AllThreeUpgrades, "AllThreeUpgrades"},
        {ExtraEnergy, "ExtraEnergy"},
        {GridUnlock, "GridUnlock"},
        {SpeedBoost, "SpeedBoost"},
    };
}
