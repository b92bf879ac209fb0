// A button that shows a rewarded video and then runs its owner's reward. While enabled it follows the ad's
// availability.
#pragma once

#include <string>

#include "services/ads/RewardedVideoId.h"
#include "ui/buttons/HyperCasualButtonVideo.h"

class HyperCasualButtonRewardedVideo : public HyperCasualButtonVideo {
public:
    /// While off, the button stays Watched after its video until the owner resets it.
    bool isInfinite = true;
    /// Where a reward is paid: it runs whenever the reward comes, also after the video has closed and the owner has
    /// been hidden or has moved on, as long as the button lives.
    Callback actionWhenVideoIsWatched;

    /// These two are about a video asked for through this button. Like the others, they reach only those listening at
    /// the time, so nothing is paid from them.
    Event<> OnAdClicked;
    Event<> OnAdSucceeded;
    /// These three are about any rewarded video.
    Event<> OnAdClosed;
    Event<> OnAdAvailableEvent;
    Event<> OnAdUnavailableEvent;

    RewardedVideoId Id() const { return videoId; }
    void SetId(RewardedVideoId newId) { videoId = newId; }
    std::string PlacementName() const;
    void SetActionWhenVideoIsWatched(Callback action) { actionWhenVideoIsWatched = std::move(action); }

    /// Nothing but ForceActivate makes such a button interactive again.
    bool IsForceDeactivated() const { return isForceDeactivated; }
    void ForceDeactivate();
    void ForceActivate();
    void UpdateActivity();

    void Activate() override;
    void Up() override;

    virtual void OnAdAvailable();
    virtual void OnAdUnavailable();
    virtual void OnAdSuccess();
    virtual void OnAdClose();
    virtual void OnAdClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PayReward();

    RewardedVideoId videoId = RewardedVideoId::DefaultRewardedVideo;
    bool isForceDeactivated = false;
};
