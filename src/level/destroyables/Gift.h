// Tops every row. Only a contact pops it, and it counts toward the level's goal.
#pragma once

#include "level/destroyables/Destroyable.h"

class Gift : public Destroyable {
public:
    static inline Event<Gift&> OnGiftPopped;

    void Pop() override;

private:
    void OnPopped() override;
};
