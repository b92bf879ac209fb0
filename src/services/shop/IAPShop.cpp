/*
 * Builds the item cards from product settings, puts each under the group of its category and ties
 * it to its message bubble and saved record. The manager calls Clear first, then AddItem for each
 * product, then UpdateGroupsVisibility.
 */
#include "services/shop/IAPShop.h"

#include <algorithm>

#include "services/shop/IAPConfig.h"
#include "services/shop/IAPManager.h"
#include "services/shop/IAPShopItem.h"
#include "ui/popups/InfoPopup.h"

void IAPShop::OnStart() {
    InfoPopup->HideNow();
    BundleInfoPopup->HideNow();
}

IAPShopItem& IAPShop::AddItem(const IAPProductConfig& productConfig) {
    const auto group = GetGroup(productConfig.Category);
    // Designers give every category that they use a group; an item without one still works, out of sight.
    auto& item = group.Content ? productConfig.Prefab.Instantiate(*group.Content) : productConfig.Prefab.Instantiate();
    auto& popup = productConfig.Category == Categories::Bundles ? *BundleInfoPopup : *InfoPopup;
    // GetData adds a record for a product that was never taken, and the item keeps a pointer to
    // it. The manager must therefore have loaded its data before any item is added.
    item.Initialize(popup, productConfig, IAPManager::Instance->Data().GetData(productConfig.Id));
    items.emplace_back(item);
    return item;
}

IAPShopItem* IAPShop::GetItem(IAPId id) const {
    const auto found = std::ranges::find_if(items, [id](const auto& item) { return item->ProductConfig().Id == id; });
    return found == items.end() ? nullptr : found->Get();
}

IAPShop::Group IAPShop::GetGroup(Categories category) const {
    const auto found = std::ranges::find(groups, category, &Group::Category);
    return found == groups.end() ? Group{} : *found;
}

void IAPShop::Clear() {
    // Removes whatever the content objects hold, including children that AddItem did not make.
    for (const auto& group : groups) group.Content->DestroyChildren();
    items.clear();
}

void IAPShop::UpdateGroupsVisibility() {
    for (const auto& group : groups) group.Content->Parent()->SetActive(!group.Content->Children().empty());
}
