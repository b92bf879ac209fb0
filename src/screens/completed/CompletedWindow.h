// Follows a completed level: the leaderboard, the progress toward the next theme, and then the level's reward.
#pragma once

#include "ui/windows/UIWindowGroups.h"

class CurrencyView;
class FakeLeaderboard;
class FillableReward;
class HyperCasualButton;
class HyperCasualButtonRewardedVideo;
class TapOnTimeView;

class CompletedWindow : public UIWindowGroups {
public:
    /// The order of `groups`.
    enum Page { RewardPage, LeaderboardPage, FillableRewardPage };

    static inline Ref<CompletedWindow> Instance;

    Ref<engine::Label> levelText;
    Ref<CurrencyView> rewardView;
    Ref<CurrencyView> rewardViewGems;
    Ref<HyperCasualButtonRewardedVideo> multiRewardButton;
    Ref<engine::Label> multiRewardButtonMultiplier;
    Ref<HyperCasualButton> nextButton;
    /// Optional: without it the window goes straight to the reward.
    Ref<FakeLeaderboard> fakeLeaderboard;
    Ref<FillableReward> fillableReward;
    Ref<TapOnTimeView> tapOnTimeView;

    Ref<FakeLeaderboard> GetFakeLeaderboard() const { return fakeLeaderboard; }
    FillableReward& GetFillableReward() const { return *fillableReward; }

    void ShowRewardGroup();
    void ShowRewardGroupNow();
    void ShowFakeLeaderboardGroup();
    /// Also moves the theme's progress on by a step.
    void ShowFillableRewardGroup();

protected:
    /// Counts the reward away, closes the window and has the next level loaded.
    virtual void OnFinishButtonClick();

private:
    void OnWake() override;
    void OnUpdate() override;
    void SignEvents() override;
    void Open() override;
    void RemoveEvents() override;

    void ShowGold(std::uint64_t multiplier);
    void OnLeaderboardFinished();
    void OnNextButtonClick();
    void OnMultiRewardButtonClick();
    void OnMultiRewardVideoWatched();
    void TakeReward(std::uint64_t multiplier);
    void InvokeClose();

    /// A video's reward counts only in the opening that asked for it, and only until the level's reward is taken.
    bool isClaimPending = false;
};
