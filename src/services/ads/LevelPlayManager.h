// Starts the ad mediation service, owns the wrappers of its three formats, and switches ads on and off.
#pragma once

#include <memory>

#include "services/ads/AdsConfig.h"
#include "services/ads/AdsData.h"
#include "services/ads/IAdsManager.h"
#include "services/ads/LevelPlayBanner.h"
#include "services/ads/LevelPlayInterstitial.h"
#include "services/ads/LevelPlayRewarded.h"

class CrossAppAdsManager;

class LevelPlayManager : public Component, public IAdsManager {
public:
    static constexpr auto AdsDataKey = "AdsData";
    static constexpr auto LegacyAreAdsEnabledKey = "aisae";

    static inline Ref<LevelPlayManager> Instance;
    /// Listeners read AreAdsEnabled again.
    static inline Event<> OnAdsChanged;

    AdsConfig config;
    /// Not read: the interstitial wrapper reaches the cross-app ads through their Instance.
    Ref<CrossAppAdsManager> crossAppAdsManager;

    bool IsReady() const override { return isReady; }
    LevelPlayBanner& Banner() const { return *banner; }
    LevelPlayInterstitial& Interstitial() const override { return *interstitial; }
    LevelPlayRewarded& Rewarded() const override { return *rewarded; }
    const AdsConfig& Config() const override { return config; }
    /// A fresh record until the service has started.
    AdsData& GetAdsData() override { return adsData; }

    void Initialize(Callback onInitialized) override;
    void Load();
    /// Does nothing until the record has been loaded, so that it survives a run in which the service never starts.
    void Save() const override;

    void EnableAds() override;
    void DisableAds() override;
    void UpdateAds();
    void ApplySetting();
    void MigrateLegacyAreAdsEnabledIfNeeded();

private:
    void OnWake() override { Initialize({}); }
    void OnUpdate() override;
    void OnFocusChanged(bool hasFocus) override;
    void OnPauseChanged(bool isPaused) override;
    void OnDestroy() override;

    void StartTestTools();
    /// True for the first report only.
    bool TakeStartReport();
    void SetAdsEnabled(bool areEnabled);

    std::unique_ptr<LevelPlayBanner> banner;
    std::unique_ptr<LevelPlayInterstitial> interstitial;
    std::unique_ptr<LevelPlayRewarded> rewarded;
    AdsData adsData;
    bool isReady = false;
    bool isLoaded = false;
};
