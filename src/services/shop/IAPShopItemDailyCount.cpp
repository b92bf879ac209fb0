/*
 * Lets an item pay several times before it rests, with the grants left saved under a key of its
 * own. The rewarded video card builds on this: each watched video pays and takes one grant, and
 * the last one starts the cooldown. When the timer finishes, or is found finished at the next
 * start, the grants are refilled.
 */
#include "services/shop/IAPShopItemDailyCount.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/canvas/Label.h"
#include "foundation/time/TimerRealtime.h"
#include "foundation/time/TimerView.h"
#include "platform/Store.h"
#include "services/application/CurrencyControllerMediator.h"
#include "ui/buttons/HyperCasualButtonRewardedVideo.h"

void IAPShopItemDailyCount::OnWake() {
    // Without a saved count the item starts with the full number of grants.
    currentActivationsBeforeCountdown = platform::Saves().Get<int>(ActivationsKey(), activationsBeforeCountdown);
}

std::string IAPShopItemDailyCount::ActivationsKey() const {
    // The timer's id keeps the counts of different items apart, so two items whose timers share an
    // id would share a count. Changing the format would lose the counts already saved.
    return fmt::format("IAPShopItemDailyCount{0}.activations", Timer->Id());
}

void IAPShopItemDailyCount::DecrementActivationsCount() {
    --currentActivationsBeforeCountdown;
    UpdateActivationsCountText();
    SaveActivationsCount();
}

void IAPShopItemDailyCount::ResetActivationsCount() {
    // The label is not refreshed here; both callers in the video card call
    // UpdateActivationsCountText afterwards.
    currentActivationsBeforeCountdown = activationsBeforeCountdown;
    SaveActivationsCount();
}

void IAPShopItemDailyCount::UpdateActivationsCountText() {
    if (activationsCountText)
        activationsCountText->SetText(
            fmt::format("{0}/{1}", currentActivationsBeforeCountdown, activationsBeforeCountdown));
}

void IAPShopItemDailyCount::SaveActivationsCount() const {
    platform::Saves().Set(ActivationsKey(), currentActivationsBeforeCountdown);
}

void IAPShopItemRVMoney::OnWake() {
    IAPShopItemDailyCount::OnWake();
    hyperCasualButtonRewardedVideo = button.As<HyperCasualButtonRewardedVideo>();
    // Through the button's action, which also runs for a reward that comes after the shop has closed.
    hyperCasualButtonRewardedVideo->SetActionWhenVideoIsWatched([item = Ref(*this)] {
        // The button keeps this action, so the reference is tested in case the item is gone when
        // the reward arrives.
        if (item) item->OnVideoWatched();
    });
}

void IAPShopItemRVMoney::OnStart() {
    if (Timer->IsActive()) {
        // With grants left the get label and the button stay as they are.
        if (AreAllActivationsUsed()) ShowTimer();
    } else if (AreAllActivationsUsed()) {
        // The cooldown ended while the game was closed, where nobody heard its timer finish.
        ResetActivationsCount();
    }
    Timer->OnFinished.Add(*this, &IAPShopItemRVMoney::OnTimerFinished);
    UpdateActivationsCountText();
}

void IAPShopItemRVMoney::OnDestroy() {
    IAPShopItemDailyCount::OnDestroy();
    if (Timer) Timer->OnFinished.Remove(*this, &IAPShopItemRVMoney::OnTimerFinished);
}

void IAPShopItemRVMoney::OnVideoWatched() {
    // A video that ends during the cooldown pays nothing and takes no grant.
    if (Timer->IsActive()) return;

    GrandReward();
    DecrementActivationsCount();
    // With two grants, the first video takes the count from 2 to 1 and stops here; the second
    // takes it to 0 and starts the cooldown.
    if (!AreAllActivationsUsed()) return;

    ShowTimer();
    Timer->StartCountdownHours(ProductConfig().CooldownHours);
}

void IAPShopItemRVMoney::GrandReward() {
    IAPShopItemDailyCount::GrandReward();
    CurrencyControllerMediator::IncreaseBalance(ProductConfig().Reward, Object().Position());
    // With the cooldown or the grants left, which are saved at once.
    CurrencyControllerMediator::SaveWhatWasPaid();
    engine::Log::Info("IAPShopItemRVMoney.GrandReward!");
}

void IAPShopItemRVMoney::ShowTimer() {
    getButton->SetActive(false);
    Timer->TimerViews().front()->Object().SetActive(true);
    hyperCasualButtonRewardedVideo->ForceDeactivate();
}

void IAPShopItemRVMoney::OnTimerFinished() {
    Timer->TimerViews().front()->Object().SetActive(false);
    getButton->SetActive(true);
    hyperCasualButtonRewardedVideo->ForceActivate();
    // Refilled before the label is written, so that it reads 2/2 and not 0/2.
    if (AreAllActivationsUsed()) ResetActivationsCount();
    UpdateActivationsCountText();
}
