// What is saved about the player's ads.
#pragma once

#include <cstdint>

#include "engine/data/Fields.h"

struct AdsData {
    /// Rewarded videos and the maker's own ads are shown either way.
    bool AreAdsEnabled = true;
    std::int32_t InterstitialDisplayCount = 0;
    /// Seconds of game time; it may end a little below 0.
    float CurrentInterstitialCooldown = 0;

    void Describe(engine::Fields& fields) {
        fields("AreAdsEnabled", AreAdsEnabled);
        fields("InterstitialDisplayCount", InterstitialDisplayCount);
        fields("CurrentInterstitialCooldown", CurrentInterstitialCooldown);
    }
};
