// The settings of the ads: the keys of the mediation service, its placements and the limits on interstitials.
#pragma once

#include <string>
#include <vector>

#include "services/ads/RewardedVideoId.h"

/// Test turns on the service's test tools and the wrappers' logs, and treats every ad as ready.
enum class AdsMode { Production = 0, Test = 1 };

engine::EnumNames<AdsMode> NamesOf(AdsMode);

struct PlatformKey {
    std::string keyAndroid;
    std::string keyIOS;

    const std::string& Value() const { return keyAndroid; }
    void Describe(engine::Fields& fields);
};

struct AdsConfig {
    struct RewardedVideoPlacementData {
        RewardedVideoId Id = RewardedVideoId::DefaultRewardedVideo;
        std::string PlacementName;

        void Describe(engine::Fields& fields);
    };

    AdsMode CurrentMode = AdsMode::Production;
    std::string UniqueUserId = "anonymous-player";
    PlatformKey AppKey;
    /// A note for the designers.
    std::string AdMobKey = "Enter inside Ads Mediation - Developer Settings - Mediated Network Settings";
    PlatformKey BannerAdUnitId;
    PlatformKey InterstitialAdUnitId;
    float InterstitialCooldown = 60;
    /// Seconds without input after which an interstitial is asked for.
    float InterstitiaIdleDelay = 45;
    float InterstitialStartingLevel = 4;
    PlatformKey RewardedAdUnitId;
    std::vector<RewardedVideoPlacementData> RewardedVideoPlacementsData;

    void Describe(engine::Fields& fields);

    bool IsTestMode() const { return CurrentMode == AdsMode::Test; }
    std::string GetRewardedPlacementName(RewardedVideoId id) const;
};
