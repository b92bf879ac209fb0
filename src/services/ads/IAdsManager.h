// What the game asks of whoever manages its ads.
#pragma once

#include "foundation/Vocabulary.h"

class LevelPlayInterstitial;
class LevelPlayRewarded;
struct AdsConfig;
struct AdsData;

class IAdsManager {
public:
    /// The service has answered its start, for better or worse.
    virtual bool IsReady() const = 0;
    virtual LevelPlayInterstitial& Interstitial() const = 0;
    virtual LevelPlayRewarded& Rewarded() const = 0;
    virtual const AdsConfig& Config() const = 0;
    virtual AdsData& GetAdsData() = 0;

    /// The callback runs only after a successful start.
    virtual void Initialize(Callback onInitialized) = 0;
    virtual void EnableAds() = 0;
    virtual void DisableAds() = 0;
    virtual void Save() const = 0;

protected:
    ~IAdsManager() = default;
};
