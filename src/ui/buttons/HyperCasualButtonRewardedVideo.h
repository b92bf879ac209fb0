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
    /// May run after the video has closed, and so after the owner has moved on.
    Callback actionWhenVideoIsWatched;

    /// These two are about a video asked for through this button.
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
