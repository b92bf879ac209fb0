// A poppable object that shows an icon once its kind has been upgraded for good.
#pragma once

#include "level/destroyables/Destroyable.h"

class DestroyableUpgradeable : public Destroyable {
public:
    static inline Event<DestroyableUpgradeable&> OnUpgraded;

    Ref<engine::SpriteRenderer> upgradeIcon;

    virtual void Upgrade();
    virtual void RemoveUpgrade();
};
