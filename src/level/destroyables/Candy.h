// Pays its reward, twice over once it is upgraded.
#pragma once

#include "level/destroyables/DestroyableUpgradeable.h"

class Candy : public DestroyableUpgradeable {
public:
    static inline Event<Candy&> OnPop;

    void Pop() override;
};
