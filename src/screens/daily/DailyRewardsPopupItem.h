// One day's tile in the daily rewards popup: it shows that day's rewards, and pays them.
#pragma once

#include "screens/daily/DailyRewardsConfig.h"

class DailyRewardsPopupItem : public Component {
public:
    /// A slot for one reward. Its object is the icon's parent.
    struct RewardItem {
        Ref<engine::Image> icon;
        Ref<engine::Label> textField;
    };

    Ref<SceneObject> outline;
    Ref<SceneObject> claimedCover;
    Ref<engine::Label> headerTextField;
    std::vector<RewardItem> rewardItems;

    void Initialize(const DailyRewardData& dayConfig);
    /// Pays every reward, also those that found no slot.
    void GetReward();
    /// Runs after paying.
    void SetRewardAction(Callback action) { onRewardAction = std::move(action); }

    void SetClaimed() { claimedCover->SetActive(true); }
    void SetNotClaimed() { claimedCover->SetActive(false); }
    void ShowSelection() { outline->SetActive(true); }
    void HideSelection() { outline->SetActive(false); }

private:
    DailyRewardData config;
    Callback onRewardAction;
};
