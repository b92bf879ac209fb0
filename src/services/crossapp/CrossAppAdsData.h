// What the cross-app ads keep: counters per promoted app on the device, and what one run has learnt.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "engine/data/Fields.h"

/// The counters of one app. Records are never removed.
struct CrossAppAdDataPersistent {
    /// The package name.
    std::string Id;
    std::int32_t SkipsCount = 0;
    std::int32_t RevealsCount = 0;
    /// Visits to the app's store page.
    std::int32_t RedirectsCount = 0;

    bool WasAppRevealed() const { return RevealsCount > 0; }

    void Describe(engine::Fields& fields);
};

/// Saved under "CrossAppAds.Data".
struct CrossAppAdsDataPersistent {
    /// A deque, so that an ad keeps its counters while records of other apps are added.
    std::deque<CrossAppAdDataPersistent> CrossAppsData;
    /// Cross-app ads shown in place of an interstitial.
    std::int32_t CrossAppAdsInterstitialDisplayCount = 0;

    /// The first record of that id; a new one with zero counts when there is none.
    CrossAppAdDataPersistent& GetData(const std::string& id);

    void Describe(engine::Fields& fields);
};

struct CrossAppAdsDataRuntime {
    bool IsConfigDownloaded = false;
};
