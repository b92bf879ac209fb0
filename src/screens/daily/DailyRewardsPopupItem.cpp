/*
 * Shows a day's rewards in the tile's slots and later pays them out. Initialize keeps a copy of
 * the day's record, which GetReward works from, so a tile pays nothing until it has been
 * initialized. Drinks go to the pocket and currencies to the wallet, and both are saved before the
 * reward action runs.
 */
#include "screens/daily/DailyRewardsPopupItem.h"

#include "engine/Log.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "foundation/currency/CurrenciesConfig.h"
#include "foundation/text/TextExtensions.h"
#include "level/CurrencyController.h"
#include "level/GameManager.h"
#include "merge/MergeSystem.h"
#include "merge/items/Item.h"
#include "merge/pocket/Pocket.h"
#include "services/application/CurrencyControllerMediator.h"

namespace {

void Fill(const DailyRewardsPopupItem::RewardItem& slot, const engine::SpritePtr& icon, std::uint64_t amount) {
    slot.icon->SetSprite(icon);
    slot.textField->SetText(TextExtensions::GetNumberWithAbbreviation(amount));
}

void Fill(const DailyRewardsPopupItem::RewardItem& slot, const DailyRewardData::RewardData& reward) {
    if (reward.Type == RewardType::Custom) {
        const auto& drink = GameManager::Instance->MergeSystem().DataDrinks().GetItemPrefab(reward.DrinkLevel);
        Fill(slot, drink->GetSprite(), static_cast<std::uint64_t>(reward.Amount));
    } else {
        // The slot shows only the first currency of a price, while GetReward adds the whole price.
        // front() needs a list that is not empty, which RewardData::Describe requires.
        const auto& currency = reward.Reward.Currencies().front();
        Fill(slot, CurrencyController::Instance->Config().IconOf(currency.Id()), currency.Amount());
    }
}

}  // namespace

void DailyRewardsPopupItem::Initialize(const DailyRewardData& dayConfig) {
    config = dayConfig;
    headerTextField->SetText(fmt::format("DAY {0}", config.DayNumber));

    for (std::size_t i = 0; i < rewardItems.size(); ++i) {
        const bool isUsed = i < config.Rewards.size();
        // Switching the parent hides icon and text together where the day has fewer rewards than
        // slots.
        rewardItems[i].icon->Object().Parent()->SetActive(isUsed);
        if (isUsed) Fill(rewardItems[i], config.Rewards[i]);
    }
    // With 3 rewards and 2 slots, the third is only absent from view: GetReward loops over
    // config.Rewards, not over the slots.
    if (config.Rewards.size() > rewardItems.size()) {
        engine::Log::Error("DailyRewardsPopupItem: Not enough rewardItems ({0}) for rewards ({1}).", rewardItems.size(),
                           config.Rewards.size());
    }
}

void DailyRewardsPopupItem::GetReward() {
    auto& pocket = GameManager::Instance->MergeSystem().GetPocket();
    for (const auto& reward : config.Rewards) {
        if (reward.Type == RewardType::Custom) {
            pocket.Add(reward.DrinkLevel, reward.Amount);
        } else {
            CurrencyControllerMediator::IncreaseBalance(reward.Reward);
        }
    }
    // With the claim, which is saved at once: the wallet is otherwise saved only once the first-run tutorial is over.
    pocket.Save();
    CurrencyController::Instance->Save();
    if (onRewardAction) onRewardAction();
}
