/*
 * Only switches the icon; the upgrade itself is kept by id in DestroyablesGenerator, which calls
 * Upgrade on an object it spawns with its kind upgraded.
 */
#include "level/destroyables/DestroyableUpgradeable.h"

#include "engine/render/SpriteRenderer.h"

void DestroyableUpgradeable::Upgrade() {
    upgradeIcon->Object().SetActive(true);
    OnUpgraded.Raise(*this);
}

void DestroyableUpgradeable::RemoveUpgrade() {
    upgradeIcon->Object().SetActive(false);
}
