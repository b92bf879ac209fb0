/*
 * Ties the ad settings to their named fields, nested keys and placements included, and looks up
 * the placement name for a rewarded video.
 */
#include "services/ads/AdsConfig.h"

#include <algorithm>

// Gives the modes the names that stand for them as text.
engine::EnumNames<AdsMode> NamesOf(AdsMode) {
    return {{AdsMode::Production, "Production"}, {AdsMode::Test, "Test"}};
}

void PlatformKey::Describe(engine::Fields& fields) {
    fields("keyAndroid", keyAndroid);
    fields("keyIOS", keyIOS);
}

void AdsConfig::RewardedVideoPlacementData::Describe(engine::Fields& fields) {
    fields("Id", Id);
    fields("PlacementName", PlacementName);
}

void AdsConfig::Describe(engine::Fields& fields) {
    fields("CurrentMode", CurrentMode);
    fields("UniqueUserId", UniqueUserId);
    fields("AppKey", AppKey);
    fields("AdMobKey", AdMobKey);
    fields("BannerAdUnitId", BannerAdUnitId);
    fields("InterstitialAdUnitId", InterstitialAdUnitId);
    fields("InterstitialCooldown", InterstitialCooldown);
    fields("InterstitiaIdleDelay", InterstitiaIdleDelay);
    fields("InterstitialStartingLevel", InterstitialStartingLevel);
    fields("RewardedAdUnitId", RewardedAdUnitId);
    fields("RewardedVideoPlacementsData", RewardedVideoPlacementsData);
}

std::string AdsConfig::GetRewardedPlacementName(RewardedVideoId id) const {
    // The first entry with this id wins, so a later duplicate has no effect. An id without an
    // entry gets "DefaultRewardedVideo", while an entry whose name was left empty returns that
    // empty name.
    const auto found = std::ranges::find(RewardedVideoPlacementsData, id, &RewardedVideoPlacementData::Id);
    return found == RewardedVideoPlacementsData.end() ? "DefaultRewardedVideo" : found->PlacementName;
}
