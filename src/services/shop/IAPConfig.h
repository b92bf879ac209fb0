// The settings of the currency shop: whether there is one, its items in display order, and its templates.
#pragma once

#include <string>
#include <vector>

#include "foundation/Vocabulary.h"
#include "foundation/currency/Price.h"
#include "services/shop/IAPShop.h"

class HyperCasualButton;
class IAPShopItem;
class IAPShopPopup;
class InfoPopup;

enum class IAPId : std::int32_t { None = 0, FreeMoney = 1, RVMoney = 2 };

engine::EnumNames<IAPId> NamesOf(IAPId);

/// One item of the shop.
struct IAPProductConfig {
    IAPId Id = IAPId::None;
    IAPShop::Categories Category = IAPShop::Categories::Offers;
    engine::Prefab<IAPShopItem> Prefab;
    /// What one grant pays.
    Price Reward;
    /// Starts after the grant that uses the item up.
    float CooldownHours = 6;
    /// A note for the designers.
    std::string Description;

    void Describe(engine::Fields& fields);
};

struct IAPConfig {
    bool AreIAPEnabled = true;
    std::vector<IAPProductConfig> ProductsData;
    Prefab<IAPShop> ShopPrefab;
    Prefab<IAPShopPopup> ShopPopupPrefab;
    /// A NeedMoreMoneyPopup.
    Prefab<InfoPopup> NeedMorePopupPrefab;
    /// Optional.
    Prefab<HyperCasualButton> ShopOpenPopupButtonPrefab;
    /// From this level on the open-shop button can be used.
    int UnlockIAPShopOnLevel = 2;

    /// Null for an id without an item.
    const IAPProductConfig* GetIAPProductConfig(IAPId id) const;
    void Describe(engine::Fields& fields);
};
