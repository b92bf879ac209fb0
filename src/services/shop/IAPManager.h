// Builds the currency shop at start: its popup and list, the open-shop button under the main menu and the
// need-more-money bubble. It keeps the record of what the player has taken from each item.
#pragma once

#include "services/shop/IAPConfig.h"
#include "services/shop/IAPData.h"

class IIAPManager {
public:
    Event<> OnReady;

    virtual void Initialize(Callback onInitialized) = 0;
    virtual const IAPConfig& Config() const = 0;
    virtual bool IsReady() const = 0;
    /// None while the shop is disabled, as are the two popups.
    virtual Ref<IAPShop> Shop() const = 0;
    virtual IAPData& Data() = 0;
    virtual Ref<IAPShopPopup> ShopPopup() const = 0;
    virtual Ref<InfoPopup> NeedMoreMoneyPopup() const = 0;
    /// Does nothing while the shop is disabled.
    virtual void ShowShopPopup() = 0;
    virtual void Save() const = 0;

protected:
    ~IIAPManager() = default;
};

class IAPManager : public Component, public IIAPManager {
public:
    static constexpr auto DataKey = "IAPData";

    static inline Ref<IAPManager> Instance;

    IAPConfig config;

    void Initialize(Callback onInitialized) override;
    const IAPConfig& Config() const override { return config; }
    bool IsReady() const override { return isReady; }
    Ref<IAPShop> Shop() const override { return shop; }
    IAPData& Data() override { return data; }
    Ref<IAPShopPopup> ShopPopup() const override { return shopPopup; }
    Ref<InfoPopup> NeedMoreMoneyPopup() const override { return needMoreMoneyPopup; }
    void ShowShopPopup() override;
    /// Only a record that was loaded is written back, so a run without the shop keeps the player's.
    void Save() const override;

private:
    void OnWake() override { Initialize({}); }
    void OnFocusChanged(bool hasFocus) override;

    engine::Routine StartUp(Callback onInitialized);
    void Load();
    void AddItems();

    IAPData data;
    Ref<IAPShop> shop;
    Ref<IAPShopPopup> shopPopup;
    Ref<InfoPopup> needMoreMoneyPopup;
    bool isLoaded = false;
    bool isReady = false;
};
