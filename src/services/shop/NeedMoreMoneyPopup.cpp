/*
 * Tells a player who is short of a currency where to get it. A tap on an unaffordable price button
 * reaches the handler, which takes the bubble from IAPManager and calls ShowFor. Advice then looks
 * through the shop's items for that currency, and OnUpdate repeats this so the text follows the
 * cooldowns.
 */
#include "services/shop/NeedMoreMoneyPopup.h"

#include <limits>

#include <fmt/format.h>

#include "foundation/time/DateTimeExtensions.h"
#include "foundation/time/TimerRealtime.h"
#include "services/shop/IAPManager.h"
#include "services/shop/IAPShop.h"
#include "services/shop/IAPShopItemDaily.h"
#include "services/shop/IAPShopItemDailyCount.h"
#include "ui/buttons/HyperCasualButtonPrice.h"

namespace {

constexpr auto Shortage = "Not enough to pay for that.";

const char* NameOf(CurrencyId currency) {
    // Every currency but gems is called gold, including the default Bills.
    return currency == CurrencyId::Gems ? "gems" : "gold";
}

/// Where the currency comes from besides the shop.
const char* OutsideTheShop(CurrencyId currency) {
    return currency == CurrencyId::Gems ? "Every gift you pop pays a gem!" : "Every pop in the levels pays gold!";
}

/// Null for an item that never rests.
const TimerRealtime* CooldownOf(const IAPShopItem& item) {
    // The two kinds of item have no common base that holds a timer, so each is tried in turn. A
    // new kind with a cooldown needs its own line here, or it counts as ready.
    if (const auto* daily = dynamic_cast<const IAPShopItemDaily*>(&item)) return daily->Timer.Get();
    if (const auto* counted = dynamic_cast<const IAPShopItemDailyCount*>(&item)) return counted->Timer.Get();
    return nullptr;
}

}  // namespace

void NeedMoreMoneyPopup::OnEnable() {
    InfoPopup::OnEnable();
    openShopButton->onClicked.Add(*this, &NeedMoreMoneyPopup::OnOpenShopButtonClick);
}

void NeedMoreMoneyPopup::OnDisable() {
    InfoPopup::OnDisable();
    if (openShopButton) openShopButton->onClicked.Remove(*this, &NeedMoreMoneyPopup::OnOpenShopButtonClick);
}

void NeedMoreMoneyPopup::ShowFor(CurrencyId currency) {
    // Set before Show, because Advice reads it to build the text.
    shortCurrency = currency;
    Show(fmt::format("{}\n{}", Shortage, Advice()));
}

void NeedMoreMoneyPopup::OnUpdate() {
    SetText(fmt::format("{}\n{}", Shortage, Advice()));
}

std::string NeedMoreMoneyPopup::Advice() const {
    bool isFree = false;
    bool isForVideo = false;
    // The cooldowns read the clock, since the items' own timers stand still while the shop is closed.
    float soonest = std::numeric_limits<float>::infinity();
    // The manager creates this bubble only after the shop, so Shop() is set here. With no items
    // the loop is skipped and soonest stays infinite.
    for (const auto& item : IAPManager::Instance->Shop()->Items()) {
        if (item->ProductConfig().Reward.AmountOf(shortCurrency) == 0) continue;

        const auto* cooldown = CooldownOf(*item);
        // No timer, or no time left, means the item can be taken now. Only resting items compete
        // for soonest: with 3600 and 7200 seconds left it becomes 3600.
        if (const float left = cooldown ? cooldown->RemainingTimeSeconds() : 0; left > 0) {
            soonest = std::min(soonest, left);
        } else if (dynamic_cast<const IAPShopItemRVMoney*>(item.Get())) {
            isForVideo = true;
        } else {
            isFree = true;
        }
    }

    const auto* name = NameOf(shortCurrency);
    // Free beats a video, and a video beats waiting. If the free money has an hour left but the
    // video is ready, the text offers the video.
    if (isFree) return fmt::format("The shop has free {}!", name);
    if (isForVideo) return fmt::format("The shop has {} for a video!", name);
    if (soonest != std::numeric_limits<float>::infinity())
        return fmt::format("The shop has {} again in {}!", name, DateTimeExtensions::SecondsToTimeString(soonest));
    return OutsideTheShop(shortCurrency);
}

void NeedMoreMoneyPopupButtonHandler::OnEnable() {
    button->OnClickUpInactive.Add(*this, &NeedMoreMoneyPopupButtonHandler::OnClickUpInactive);
}

void NeedMoreMoneyPopupButtonHandler::OnDisable() {
    if (button) button->OnClickUpInactive.Remove(*this, &NeedMoreMoneyPopupButtonHandler::OnClickUpInactive);
}

void NeedMoreMoneyPopupButtonHandler::OnClickUpInactive() {
    const auto popup = IAPManager::Instance->NeedMoreMoneyPopup();
    // The configured prefab may be a plain InfoPopup, which is then shown with its own text. Both
    // tests fail when there is no popup.
    if (const auto needMore = popup.As<NeedMoreMoneyPopup>()) {
        needMore->ShowFor(currency);
    } else if (popup) {
        popup->Show();
    }
}
