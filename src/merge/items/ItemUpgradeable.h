// An item that wears an icon once its template has been upgraded. The board keeps the upgrade itself.
#pragma once

#include "merge/items/Item.h"

namespace Tavrono::MergeSystem {

class ItemUpgradeable : public Item {
public:
    Ref<engine::SpriteRenderer> upgradeIcon;

    /// Shows the icon, unless the settings hide such icons.
    virtual void Upgrade();
    virtual void RemoveUpgrade() { HideUpgradeIcon(); }
    void ShowUpgradeIcon();
    void HideUpgradeIcon();
};

}  // namespace Tavrono::MergeSystem
