#include "services/shop/IAPManager.h"

#include "platform/Store.h"
#include "screens/MainMenu.h"
#include "services/shop/IAPShopPopup.h"
#include "ui/buttons/HyperCasualButton.h"
#include "ui/popups/InfoPopup.h"
#include "ui/windows/UI.h"

void IAPManager::Initialize(Callback onInitialized) {
    StartRoutine(StartUp(std::move(onInitialized)));
}

engine::Routine IAPManager::StartUp(Callback onInitialized) {
    Instance = *this;
    if (config.AreIAPEnabled) {
        Load();
        shopPopup = config.ShopPopupPrefab.Instantiate(UI::Instance->Content());
        shop = config.ShopPrefab.Instantiate(shopPopup->Object());
        shop->Object().SetSiblingIndex(static_cast<int>(shopPopup->Object().Children().size()));
        shop->Clear();
        if (config.ShopOpenPopupButtonPrefab)
            config.ShopOpenPopupButtonPrefab.Instantiate(MainMenu::Instance->ButtonsRow());
        needMoreMoneyPopup = config.NeedMorePopupPrefab.Instantiate(UI::Instance->Content());
        needMoreMoneyPopup->HideNow();
        AddItems();
    }

    co_await engine::NextFrame();
    isReady = true;
    if (onInitialized) onInitialized();
    OnReady.Raise();
}

void IAPManager::AddItems() {
    // The popup wakes hidden, and what is made inside it would wake only when it is first shown. The items are woken
    // now, so that their timers have read their countdowns when the shop button asks whether the free money is ready.
    shopPopup->Object().SetActive(true);
    for (const auto& product : config.ProductsData) shop->AddItem(product);
    shop->UpdateGroupsVisibility();
    shopPopup->HideNow();
}

void IAPManager::ShowShopPopup() {
    if (shopPopup && !shopPopup->IsOpen()) shopPopup->Show();
}

void IAPManager::OnFocusChanged(bool hasFocus) {
    if (!hasFocus) Save();
}

void IAPManager::Load() {
    // One record for each kind of item.
    data = platform::Saves().Get<IAPData>(DataKey, {}, NamesOf(IAPId{}).size());
    isLoaded = true;
}

void IAPManager::Save() const {
    if (isLoaded) platform::Saves().Set(DataKey, data);
}
