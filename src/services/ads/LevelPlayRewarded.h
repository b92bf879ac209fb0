// Shows rewarded videos, and pays each one's reward once, whether it is granted before or after the video closes.
#pragma once

#include <memory>

#include "platform/Ads.h"
#include "services/ads/LevelPlayAd.h"
#include "services/ads/RewardedVideoId.h"

class LevelPlayRewarded : public LevelPlayAd {
public:
    using RewardCallback = std::function<void(const platform::AdReward&)>;

    using LevelPlayAd::LevelPlayAd;

    Event<> OnRewardedAdAvailable;
    /// A load or a display failed, or Show had nothing to show.
    Event<> OnRewardedAdUnavailable;
    Event<> OnRewardedAdClosed;
    /// After the reward's callback has run.
    Event<> OnAdRewarded;

    /// Videos are offered also while ads are switched off.
    bool IsAdReady() const;
    /// Without a video to show, `onComplete` is dropped.
    void Show(RewardedVideoId rewardedVideoId, RewardCallback onComplete);

    void Load() override;
    void Dispose() override;
    void Hide() override {}

    void SetRewardedVideoCallback(RewardCallback onCompleted) { currentRewardedVideoCallback = std::move(onCompleted); }
    void ClearRewardedVideoCallback() { currentRewardedVideoCallback = {}; }

private:
    void SignEvents();
    void LoadNextAd();
    void OnDisplayFailed(const platform::AdInfo& info, const platform::AdError& error);
    void OnRewarded(const platform::AdInfo& info, const platform::AdReward& reward);
    void OnClosed(const platform::AdInfo& info);
    void LogEvent(const std::string& text) const;

    std::unique_ptr<platform::FullScreenAd> rewardedAd;
    /// Set for as long as a reward is pending.
    RewardCallback currentRewardedVideoCallback;
};
