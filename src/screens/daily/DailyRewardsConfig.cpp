/*
 * Names the fields of the daily rewards settings for engine::Fields and states the rules that the
 * popup and its tiles rely on.
 */
#include "screens/daily/DailyRewardsConfig.h"

#include <algorithm>

void DailyRewardData::RewardData::Describe(engine::Fields& fields) {
    fields("Type", Type);
    fields("DrinkLevel", DrinkLevel);
    fields("Amount", Amount);
    fields("Reward", Reward);
    // Drinks need a level and an amount, while a price needs at least one currency, because its
    // tile shows the first.
    if (Type == RewardType::Custom) {
        fields.Require(DrinkLevel >= 1, "DrinkLevel", "must be at least 1");
        fields.Require(Amount >= 1, "Amount", "must be at least 1");
    } else {
        fields.Require(!Reward.Currencies().empty(), "Reward", "must hold a currency");
    }
}

void DailyRewardData::Describe(engine::Fields& fields) {
    fields("DayNumber", DayNumber);
    fields("Rewards", Rewards);
    fields.Require(DayNumber >= 1 && DayNumber <= DailyRewardsConfig::DayCount, "DayNumber", "must be from 1 to 7");
}

const DailyRewardData* DailyRewardsConfig::GetDailyReward(int day) const {
    // The first record with this day wins. The pointer leads into DailyRewards, so it lasts only
    // until that vector changes.
    const auto found = std::ranges::find(DailyRewards, day, &DailyRewardData::DayNumber);
    return found == DailyRewards.end() ? nullptr : &*found;
}

void DailyRewardsConfig::Describe(engine::Fields& fields) {
    fields("AreDailyRewardsEnabled", AreDailyRewardsEnabled);
    fields("DailyRewards", DailyRewards);
    // A disabled feature passes with days absent.
    for (int day = 1; AreDailyRewardsEnabled && day <= DayCount; ++day)
        fields.Require(GetDailyReward(day) != nullptr, "DailyRewards", "has no record for day " + std::to_string(day));
}
