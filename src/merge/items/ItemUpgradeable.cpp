/*
 * Switches the upgrade icon on and off. Upgrade hides it through the virtual RemoveUpgrade, so a
 * subclass's override runs then too.
 */
#include "merge/items/ItemUpgradeable.h"

#include "engine/render/SpriteRenderer.h"
#include "screens/SettingsWindow.h"

namespace Tavrono::MergeSystem {

void ItemUpgradeable::Upgrade() {
    if (SettingsWindow::Instance->AreUpgradeIndicatorsHidden()) {
        RemoveUpgrade();
    } else {
        ShowUpgradeIcon();
    }
}

void ItemUpgradeable::ShowUpgradeIcon() {
    upgradeIcon->Object().SetActive(true);
}

void ItemUpgradeable::HideUpgradeIcon() {
    upgradeIcon->Object().SetActive(false);
}

}  // namespace Tavrono::MergeSystem
