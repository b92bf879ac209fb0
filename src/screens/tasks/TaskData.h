// What one share task pays when it is done.
#pragma once

#include <cstdint>

#include "engine/data/Fields.h"

struct TaskData {
    /// Gold and gems go to the wallet. An item only shows its amount.
    enum class RewardType { Gold = 0, Gems = 1, Item = 2 };

    std::uint64_t Reward = 0;
    RewardType CurrentRewardType = RewardType::Gold;

    void Describe(engine::Fields& fields);
};

inline engine::EnumNames<TaskData::RewardType> NamesOf(TaskData::RewardType) {
    using enum TaskData::RewardType;
    return {{Gold, "Gold"}, {Gems, "Gems"}, {Item, "Item"}};
}
