// Pays its reward, which no upgrade doubles.
#pragma once

#include "level/destroyables/Destroyable.h"

class Balloon : public Destroyable {
public:
    static inline Event<Balloon&> OnPop;

    void Pop() override;
};
