/*
 * Keeps one rewarded ad object, loads it again after each close or failed display, and holds the
 * reward callback of the current video. Show stores the callback, and OnRewarded takes it out and
 * runs it. Closing does not touch it, so the two reports may come in either order. Showing a video
 * and earning its reward both restart the interstitial's cooldown.
 */
#include "services/ads/LevelPlayRewarded.h"

#include <utility>

#include "engine/Guarded.h"
#include "engine/Log.h"
#include "services/ads/LevelPlayManager.h"

using platform::AdError;
using platform::AdInfo;
using platform::AdReward;

void LevelPlayRewarded::Load() {
    // Drops a pending callback and destroys the earlier ad object before a new one takes its
    // place.
    Dispose();
    rewardedAd = platform::Ads().CreateRewarded(adUnitId);
    SignEvents();
    rewardedAd->Load();
}

void LevelPlayRewarded::SignEvents() {
    auto& ad = *rewardedAd;
    ad.OnLoaded.Add(*this, [this](const AdInfo& info) {
        OnRewardedAdAvailable.Raise();
        LogEvent("RewardedOnAdLoadedEvent With AdInfo " + info.ToString());
    });
    ad.OnLoadFailed.Add(*this, [this] {
        OnRewardedAdUnavailable.Raise();
        // No new load starts here; Show asks for one when it finds no video ready.
        LogEvent("RewardedOnAdLoadFailedEvent");
    });
    ad.OnDisplayed.Add(
        *this, [this](const AdInfo& info) { LogEvent("RewardedOnAdDisplayedEvent With AdInfo " + info.ToString()); });
    ad.OnDisplayFailed.Add(*this, &LevelPlayRewarded::OnDisplayFailed);
    ad.OnRewarded.Add(*this, &LevelPlayRewarded::OnRewarded);
    ad.OnClosed.Add(*this, &LevelPlayRewarded::OnClosed);
    ad.OnClicked.Add(*this, [this](const AdInfo& info) {
        LogEvent("RewardedVideoOnAdClickedEvent With Placement" + info.placementName + "And AdInfo " + info.ToString());
    });
}

void LevelPlayRewarded::Dispose() {
    ClearRewardedVideoCallback();
    if (rewardedAd) rewardedAd->Destroy();
    rewardedAd.reset();
}

bool LevelPlayRewarded::IsAdReady() const {
    // In test mode this is true even without an ad object, which Show has to allow for.
    return IsTestMode() || (rewardedAd && rewardedAd->IsReady());
}

void LevelPlayRewarded::Show(RewardedVideoId rewardedVideoId, RewardCallback onComplete) {
    engine::Log::Info("LevelPlayRewarded: ShowRewardedVideo {0}", engine::NameOf(rewardedVideoId));
    const auto placementName = manager.Config().GetRewardedPlacementName(rewardedVideoId);

    if (!IsAdReady() || platform::Ads().IsPlacementCapped(placementName)) {
        OnRewardedAdUnavailable.Raise();
        // A capped placement gets here with a video that is ready, so only a missing one calls for
        // a load.
        if (!IsAdReady()) LoadNextAd();
        engine::Log::Info("LevelPlayRewarded: no rewarded video is available.");
        return;
    }

    // Replaces a callback still pending from an earlier video. It is set before the ad is shown,
    // so that a reward or a failure finds the right one.
    SetRewardedVideoCallback(std::move(onComplete));
    manager.Interstitial().StartCooldown();
    // Without an object, the failure path clears the callback just stored and tells the listeners.
    rewardedAd ? rewardedAd->Show(placementName) : OnDisplayFailed({}, {"there is no ad object"});
}

void LevelPlayRewarded::LoadNextAd() {
    if (rewardedAd) rewardedAd->Load();
}

void LevelPlayRewarded::OnDisplayFailed(const AdInfo& info, const AdError& error) {
    // Cleared before the event: a listener may call Show again, and its new callback must survive.
    ClearRewardedVideoCallback();
    OnRewardedAdUnavailable.Raise();
    LoadNextAd();
    LogEvent("RewardedOnAdDisplayFailedEvent With Error" + error.ToString() + "And AdInfo " + info.ToString());
}

void LevelPlayRewarded::OnRewarded(const AdInfo& info, const AdReward& reward) {
    // The member is emptied before the call, so a repeated report pays nothing, and a callback
    // that starts another video does not lose the one it stores.
    if (const auto callback = std::exchange(currentRewardedVideoCallback, {})) {
        engine::Guarded([&] { callback(reward); });
    }
    // Restarted here because the cooldown set by Show may have run down during the video. This and
    // the event happen even if no callback was pending.
    manager.Interstitial().StartCooldown();
    OnAdRewarded.Raise();
    LogEvent("RewardedOnAdRewardedEvent With Placement" + info.placementName + "And AdInfo " + info.ToString() +
             "And Reward " + reward.ToString());
}

void LevelPlayRewarded::OnClosed(const AdInfo& info) {
    // The callback stays: the reward may still be on its way.
    OnRewardedAdClosed.Raise();
    // The same ad object is used again for the next video.
    LoadNextAd();
    LogEvent("RewardedOnAdClosedEvent With AdInfo " + info.ToString());
}

void LevelPlayRewarded::LogEvent(const std::string& text) const {
    LogInTestMode("LevelPlayRewarded: I got " + text);
}
