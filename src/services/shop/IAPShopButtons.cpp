/*
 * Drives the open-shop button: one component opens the popup on a click, one holds the button
 * inactive until the player's level is reached, and one shows a dot while free money waits. All
 * three work through the button they refer to and ask IAPManager for the shop's state. The dot
 * depends on the shop's items, so its component waits for the manager's OnReady if it is enabled
 * earlier.
 */
#include "services/shop/IAPShopButtons.h"

#include "foundation/time/TimerRealtime.h"
#include "level/LevelController.h"
#include "services/shop/IAPManager.h"
#include "services/shop/IAPShopItemDaily.h"
#include "ui/buttons/HyperCasualButton.h"

void IAPShopPopupOpener::OnWake() {
    button = Object().Get<HyperCasualButton>();
}

void IAPShopPopupOpener::OnEnable() {
    button->onClicked.Add(*this, &IAPShopPopupOpener::OnClick);
}

void IAPShopPopupOpener::OnDisable() {
    // The button may be gone before this component is disabled.
    if (button) button->onClicked.Remove(*this, &IAPShopPopupOpener::OnClick);
}

void IAPShopPopupOpener::OnClick() {
    IAPManager::Instance->ShowShopPopup();
}

void IAPShopButtonUnlocker::OnEnable() {
    // Each enabling locks the button again, and OnUpdate decides anew whether to open it.
    button->Deactivate();
}

void IAPShopButtonUnlocker::OnUpdate() {
    // Once active the button is left alone, so the level is compared only while it is locked. With
    // the default of 2, level 1 keeps it locked and level 2 opens it.
    if (button->isInteractive) return;

    const auto& config = IAPManager::Instance->Config();
    if (!config.AreIAPEnabled) {
        button->Deactivate();
    } else if (LevelController::Instance->CurrentLevel() >= config.UnlockIAPShopOnLevel) {
        button->Activate();
    }
}

void IAPShopButtonIndicatorUpdater::OnWake() {
    indicator->SetActive(false);
}

void IAPShopButtonIndicatorUpdater::OnEnable() {
    if (IAPManager::Instance->IsReady()) {
        FindFreeMoneyItem();
    } else {
        IAPManager::Instance->OnReady.Add(*this, &IAPShopButtonIndicatorUpdater::OnManagerReady);
    }
    button->OnIntractabilityChanged.Add(*this, &IAPShopButtonIndicatorUpdater::OnButtonInteractivityChanged);
    UpdateIndicator();
}

void IAPShopButtonIndicatorUpdater::OnDisable() {
    if (IAPManager::Instance)
        IAPManager::Instance->OnReady.Remove(*this, &IAPShopButtonIndicatorUpdater::OnManagerReady);
    if (button)
        button->OnIntractabilityChanged.Remove(*this, &IAPShopButtonIndicatorUpdater::OnButtonInteractivityChanged);
}

void IAPShopButtonIndicatorUpdater::OnDestroy() {
    // The item's events stay subscribed while this component is disabled, since FindFreeMoneyItem
    // runs its search only once. They are let go here and not in OnDisable.
    if (!freeMoneyShopItem) return;

    freeMoneyShopItem->Timer->OnFinished.Remove(*this, &IAPShopButtonIndicatorUpdater::UpdateIndicator);
    freeMoneyShopItem->button->onClicked.Remove(*this, &IAPShopButtonIndicatorUpdater::UpdateIndicator);
}

void IAPShopButtonIndicatorUpdater::OnManagerReady() {
    IAPManager::Instance->OnReady.Remove(*this, &IAPShopButtonIndicatorUpdater::OnManagerReady);
    FindFreeMoneyItem();
    UpdateIndicator();
}

void IAPShopButtonIndicatorUpdater::FindFreeMoneyItem() {
    // The first call sets the flag and goes on; later ones, from enabling again, stop here and do
    // not subscribe twice.
    if (std::exchange(isItemSearched, true)) return;

    const auto shop = IAPManager::Instance->Shop();
    // Stays null when the shop is disabled, has no such item, or has one that is not an
    // IAPShopItemDaily. The indicator is then kept off.
    freeMoneyShopItem = shop ? dynamic_cast<IAPShopItemDaily*>(shop->GetItem(IAPId::FreeMoney)) : nullptr;
    if (!freeMoneyShopItem) return;

    freeMoneyShopItem->Timer->OnFinished.Add(*this, &IAPShopButtonIndicatorUpdater::UpdateIndicator);
    freeMoneyShopItem->button->onClicked.Add(*this, &IAPShopButtonIndicatorUpdater::UpdateIndicator);
}

void IAPShopButtonIndicatorUpdater::UpdateIndicator() {
    const bool isFreeMoneyWaiting = IAPManager::Instance->Config().AreIAPEnabled && freeMoneyShopItem &&
                                    freeMoneyShopItem->Timer->IsCountdownCompleted() && button->isInteractive;
    indicator->SetActive(isFreeMoneyWaiting);
}
