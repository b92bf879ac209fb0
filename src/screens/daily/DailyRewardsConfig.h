// The settings of the daily rewards: what each of the seven days pays, and the templates that show it.
#pragma once

#include <vector>

#include "engine/data/Fields.h"
#include "foundation/Vocabulary.h"
#include "foundation/currency/Price.h"

class DailyRewardsPopup;
class HyperCasualButton;

/// Currencies for the wallet, or drinks for the pocket.
enum class RewardType { Price, Custom };

inline engine::EnumNames<RewardType> NamesOf(RewardType) {
    return {{RewardType::Price, "Price"}, {RewardType::Custom, "Custom"}};
}

struct DailyRewardData {
    struct RewardData {
        RewardType Type = RewardType::Price;
        int DrinkLevel = 0;
        int Amount = 0;
        Price Reward;

        void Describe(engine::Fields& fields);
    };

    int DayNumber = 0;
    std::vector<RewardData> Rewards;

    void Describe(engine::Fields& fields);
};

struct DailyRewardsConfig {
    static constexpr int DayCount = 7;

    bool AreDailyRewardsEnabled = true;
    std::vector<DailyRewardData> DailyRewards;
    Prefab<DailyRewardsPopup> PopupPrefab;
    /// Optional.
    Prefab<HyperCasualButton> OpenPopupButtonPrefab;

    /// Null for a day without a record.
    const DailyRewardData* GetDailyReward(int day) const;
    void Describe(engine::Fields& fields);
};
