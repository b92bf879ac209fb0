// The shop's list of items, sorted into groups by category, with the two message bubbles that its items use.
#pragma once

#include <vector>

#include "engine/data/Fields.h"
#include "foundation/Vocabulary.h"

class IAPShopItem;
class InfoPopup;
struct IAPProductConfig;
enum class IAPId : std::int32_t;

class IAPShop : public Component {
public:
    enum class Categories : std::int32_t { Offers = 0, Money = 1, Bundles = 2 };

    struct Group {
        /// Holds the items. Its parent shows while it holds any.
        Ref<RectObject> Content;
        Categories Category = Categories::Offers;
    };

    std::vector<Group> groups;
    Ref<::InfoPopup> InfoPopup;
    /// For the items of the bundles.
    Ref<::InfoPopup> BundleInfoPopup;

    /// In the order of adding.
    const std::vector<Ref<IAPShopItem>>& Items() const { return items; }

    IAPShopItem& AddItem(const IAPProductConfig& productConfig);
    /// Null when there is none.
    IAPShopItem* GetItem(IAPId id) const;
    /// An empty group when there is none.
    Group GetGroup(Categories category) const;
    void Clear();
    void UpdateGroupsVisibility();

private:
    void OnStart() override;

    std::vector<Ref<IAPShopItem>> items;
};

engine::EnumNames<IAPShop::Categories> NamesOf(IAPShop::Categories);
