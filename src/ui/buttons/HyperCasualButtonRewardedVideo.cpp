/*
 * Ties a video button to the rewarded ad service. While enabled, it switches between Active and
 * Loading as ads come and go, and a click in the Active state shows an ad. Two separate signals
 * come back: the close event, which refreshes the look, and the reward callback, which refreshes
 * it and also runs the owner's action. A forced deactivation blocks Activate while the state goes
 * on changing beneath it.
 */
#include "ui/buttons/HyperCasualButtonRewardedVideo.h"

#include "services/ads/LevelPlayManager.h"

namespace {

LevelPlayRewarded& Rewarded() {
    return LevelPlayManager::Instance->Rewarded();
}

}  // namespace

void HyperCasualButtonRewardedVideo::OnEnable() {
    HyperCasualButtonVideo::OnEnable();
    Rewarded().OnRewardedAdAvailable.Add(*this, &HyperCasualButtonRewardedVideo::OnAdAvailable);
    Rewarded().OnRewardedAdUnavailable.Add(*this, &HyperCasualButtonRewardedVideo::OnAdUnavailable);
    Rewarded().OnRewardedAdClosed.Add(*this, &HyperCasualButtonRewardedVideo::OnAdClose);
    // The events report only changes, so the availability at this moment has to be read once.
    UpdateActivity();
}

void HyperCasualButtonRewardedVideo::OnDisable() {
    HyperCasualButtonVideo::OnDisable();
    if (!LevelPlayManager::Instance) return;

    Rewarded().OnRewardedAdAvailable.RemoveAll(*this);
    Rewarded().OnRewardedAdUnavailable.RemoveAll(*this);
    Rewarded().OnRewardedAdClosed.RemoveAll(*this);
}

std::string HyperCasualButtonRewardedVideo::PlacementName() const {
    return LevelPlayManager::Instance->Config().GetRewardedPlacementName(videoId);
}

void HyperCasualButtonRewardedVideo::UpdateActivity() {
    // An infinite button takes whichever look fits. A finite one is only ever raised to Active
    // here: a Watched one is left alone, and without a ready ad the present state stays.
    if (isInfinite) {
        Rewarded().IsAdReady() ? SetActive() : SetLoading();
    } else if (!IsWatched() && Rewarded().IsAdReady()) {
        SetActive();
    }
}

void HyperCasualButtonRewardedVideo::Activate() {
    // SetActive ends up here too, so under a forced deactivation the state and icon may turn
    // Active while the button stays uninteractive. ForceActivate then repeats the update with the
    // flag cleared.
    if (!isForceDeactivated) HyperCasualButtonVideo::Activate();
}

void HyperCasualButtonRewardedVideo::ForceDeactivate() {
    isForceDeactivated = true;
    Deactivate();
}

void HyperCasualButtonRewardedVideo::ForceActivate() {
    isForceDeactivated = false;
    UpdateActivity();
}

void HyperCasualButtonRewardedVideo::OnAdAvailable() {
    if (!IsWatched()) SetActive();
    OnAdAvailableEvent.Raise();
}

void HyperCasualButtonRewardedVideo::OnAdUnavailable() {
    if (!IsWatched()) SetLoading();
    OnAdUnavailableEvent.Raise();
}

void HyperCasualButtonRewardedVideo::OnAdClose() {
    OnAdClosed.Raise();
    if (!IsWatched()) UpdateActivity();
}

void HyperCasualButtonRewardedVideo::Up() {
    HyperCasualButtonVideo::Up();
    OnAdClick();
}

void HyperCasualButtonRewardedVideo::OnAdClick() {
    if (CurrentState() != State::Active) return;

    // Comes before Show so that a second tap cannot ask for another ad. The state itself stays
    // Active, and the update on closing makes the button interactive again if an ad is ready.
    Deactivate();
    // The reward may come after the button has been destroyed.
    Rewarded().Show(videoId, [button = Ref(*this)](const platform::AdReward&) {
        if (button) button->PayReward();
    });
    OnAdClicked.Raise();
}

void HyperCasualButtonRewardedVideo::PayReward() {
    // The state is settled before the action runs, so an action that resets the button is not
    // overwritten afterwards.
    OnAdSuccess();
    // A copy, since the action may replace itself.
    if (const auto action = actionWhenVideoIsWatched) action();
}

void HyperCasualButtonRewardedVideo::OnAdSuccess() {
    // Must precede UpdateActivity, which would otherwise make a finite button Active again when
    // the next ad is ready.
    if (!isInfinite) SetWatched();
    UpdateActivity();
    OnAdSucceeded.Raise();
}
