// The designers' settings of the cross-app ads: the list of promoted apps until the server's arrives, where that list
// is downloaded, the popup's template, and the waits and limits of the choice.
#pragma once

#include <string>
#include <vector>

#include "foundation/Vocabulary.h"
#include "platform/Http.h"
#include "services/crossapp/CrossAppAdConfig.h"

class CrossAppAdsPopup;

struct CrossAppAdsConfig {
    /// Replaced for the run by the downloaded list.
    std::vector<CrossAppAdConfig> crossAppConfigs;
    std::string ConfigURL = platform::DefaultPromotionListAddress;
    Prefab<CrossAppAdsPopup> CrossAppAdsPopupPrefab;
    /// An app revealed more often than this without a visit to its store page is no longer promoted.
    std::int32_t MaxImpressionsPerAdWithNoClicks = 5;
    /// Seconds of game time before the list is downloaded.
    float InitializationDelay = 8;
    /// Seconds of real time before another attempt.
    float InitialRetryDelay = 5;
    /// Seconds of real time before a new choice when no app can be promoted.
    float NoCandidatesDelay = 60;
    /// Percent.
    float GreedyExplorationChance = 10;
    std::vector<std::string> AllAppsPackageNames;
    bool SkipShowCrossAppsAdEachNthInterstitialCheck = false;

    void Describe(engine::Fields& fields);
};
