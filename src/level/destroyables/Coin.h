// Pays as a candy does, but shows no icon when it is upgraded.
#pragma once

#include "level/destroyables/Destroyable.h"

class Coin : public Destroyable {
public:
    static inline Event<Coin&> OnPop;

    void Pop() override;
};
