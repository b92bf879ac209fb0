/*
 * Runs the free money card: a click pays the reward, swaps the get label for the timer and starts
 * the cooldown, and the timer's OnFinished swaps them back. A running timer blocks further grants.
 */
#include "services/shop/IAPShopItemDaily.h"

#include "engine/Log.h"
#include "foundation/time/TimerRealtime.h"
#include "foundation/time/TimerView.h"
#include "services/application/CurrencyControllerMediator.h"
#include "ui/buttons/HyperCasualButton.h"

void IAPShopItemFreeMoney::Initialize(InfoPopup& popup, const IAPProductConfig& config, IAPData::IAPProductData& data) {
    IAPShopItemDaily::Initialize(popup, config, data);
    Timer->OnFinished.Add(*this, &IAPShopItemFreeMoney::OnTimerFinished);
}

void IAPShopItemFreeMoney::OnStart() {
    // A cooldown may already be running when the card starts, so the card has to show it without a
    // click.
    if (Timer->IsActive()) ShowTimer();
}

void IAPShopItemFreeMoney::OnDestroy() {
    IAPShopItemDaily::OnDestroy();
    if (Timer) Timer->OnFinished.Remove(*this, &IAPShopItemFreeMoney::OnTimerFinished);
}

void IAPShopItemFreeMoney::OnButtonClickUp() {
    if (Timer->IsActive()) return;

    GrandReward();
    ShowTimer();
    // Counts from this grant: with CooldownHours at 6, the next one is possible six hours later.
    Timer->StartCountdownHours(ProductConfig().CooldownHours);
}

void IAPShopItemFreeMoney::GrandReward() {
    // The base counts the purchase in the saved record; the money is added here.
    IAPShopItemDaily::GrandReward();
    CurrencyControllerMediator::IncreaseBalance(ProductConfig().Reward, Object().Position());
    // With the cooldown or the grants left, which are saved at once.
    CurrencyControllerMediator::SaveWhatWasPaid();
    engine::Log::Info("IAPShopItemFreeMoney.GrandReward!");
}

void IAPShopItemFreeMoney::ShowTimer() {
    getButton->SetActive(false);
    // Only the first view is switched, so the timer must have at least one.
    Timer->TimerViews().front()->Object().SetActive(true);
    button->Deactivate();
}

void IAPShopItemFreeMoney::OnTimerFinished() {
    getButton->SetActive(true);
    Timer->TimerViews().front()->Object().SetActive(false);
    button->Activate();
}
