// Decides whether a break in the game gets an ad, and tells the game when it may go on.
#pragma once

#include <memory>
#include <vector>

#include "platform/Ads.h"
#include "services/ads/LevelPlayAd.h"

class CrossAppAdsManager;

class LevelPlayInterstitial : public LevelPlayAd {
public:
    /// Not raised for the maker's own ads.
    static inline Event<> OnInterstitialAdClosed;

    using LevelPlayAd::LevelPlayAd;

    /// `onComplete` runs exactly once: when the ad has gone, or at once when there is none to show.
    void TryShow(Callback onComplete = {}) { TryShowInternal(std::move(onComplete), true); }
    void TryShowWithoutCrossAppAds(Callback onComplete = {}) { TryShowInternal(std::move(onComplete), false); }
    void TryShowInternal(Callback onComplete, bool includeCrossAppAds);
    bool IsAdReady() const;

    void Load() override;
    void Dispose() override;
    void Hide() override;

    /// The two steps of a frame.
    void UpdateCooldown();
    void TryShowInterstitialOnIdle();

    void StartCooldown();
    void ResetIdleTimer() { idleTime = 0; }
    /// Adds to the completions that wait for the interstitial to go.
    void SetCallback(Callback callback);

private:
    bool IsLevelHighEnough() const;
    /// The maker's own ad, when one is due: with ads switched off and during the cooldown too.
    bool TryShowCrossApp(Callback onComplete);
    void SubscribeCrossAppClose();
    void UnsubscribeCrossAppClose();
    void OnCrossAppAdClosed();
    /// Behind the ad-break cover, when the scene has one.
    void AnnounceInterstitial(Callback onComplete);
    void ShowInterstitial(Callback onComplete);
    void FinishShowing();
    void OnDisplayFailed(const platform::AdInfo& info, const platform::AdError& error);
    void OnClosed();
    void Log(const std::string& message) const;

    std::unique_ptr<platform::FullScreenAd> interstitialAd;
    /// The completions that wait for the ad to go.
    std::vector<Callback> currentCallbacks;
    /// Heard only while a cross-app ad that this wrapper showed is open.
    Ref<CrossAppAdsManager> subscribedCrossAppManager;
    float idleTime = 0;
};
