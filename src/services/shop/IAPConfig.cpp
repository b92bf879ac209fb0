/*
 * Lists the fields of the shop's settings, names the values of their enums, checks each product's
 * id and cooldown, and finds a product by its id.
 */
#include "services/shop/IAPConfig.h"

#include <algorithm>

engine::EnumNames<IAPId> NamesOf(IAPId) {
    return {{IAPId::None, "None"}, {IAPId::FreeMoney, "FreeMoney"}, {IAPId::RVMoney, "RVMoney"}};
}

engine::EnumNames<IAPShop::Categories> NamesOf(IAPShop::Categories) {
    using enum IAPShop::Categories;
    return {{Offers, "Offers"}, {Money, "Money"}, {Bundles, "Bundles"}};
}

void IAPProductConfig::Describe(engine::Fields& fields) {
    fields("Id", Id);
    fields("Category", Category);
    fields("Reward", Reward);
    fields("CooldownHours", CooldownHours);
    fields("Description", Description);
    // None is the default of Id, so a product whose id was never set is caught here.
    fields.Require(Id != IAPId::None, "Id", "must name an item");
    fields.Require(CooldownHours > 0, "CooldownHours", "must be above 0");
}

const IAPProductConfig* IAPConfig::GetIAPProductConfig(IAPId id) const {
    const auto found = std::ranges::find(ProductsData, id, &IAPProductConfig::Id);
    // Points into ProductsData, so it holds only until that vector changes. With duplicate ids the
    // first wins.
    return found == ProductsData.end() ? nullptr : &*found;
}

void IAPConfig::Describe(engine::Fields& fields) {
    fields("AreIAPEnabled", AreIAPEnabled);
    fields("ProductsData", ProductsData);
    fields("UnlockIAPShopOnLevel", UnlockIAPShopOnLevel);
}
