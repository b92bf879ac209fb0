// Items that pay a few times before their cooldown, and the money for a rewarded video, which is one of them.
#pragma once

#include "services/shop/IAPShopItem.h"

class HyperCasualButtonRewardedVideo;
class TimerRealtime;

class IAPShopItemDailyCount : public IAPShopItem {
public:
    Ref<TimerRealtime> Timer;
    /// Optional.
    Ref<engine::Label> activationsCountText;
    /// Grants before the cooldown.
    int activationsBeforeCountdown = 2;

    /// Grants left.
    int CurrentActivationsBeforeCountdown() const { return currentActivationsBeforeCountdown; }
    bool AreAllActivationsUsed() const { return currentActivationsBeforeCountdown <= 0; }

    void DecrementActivationsCount();
    void ResetActivationsCount();

protected:
    void OnWake() override;

    void UpdateActivationsCountText();

private:
    std::string ActivationsKey() const;
    void SaveActivationsCount() const;

    int currentActivationsBeforeCountdown = 0;
};

class IAPShopItemRVMoney : public IAPShopItemDailyCount {
public:
    /// The item's button.
    Ref<HyperCasualButtonRewardedVideo> hyperCasualButtonRewardedVideo;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;
    void GrandReward() override;

private:
    void OnVideoWatched();
    void ShowTimer();
    void OnTimerFinished();
};
