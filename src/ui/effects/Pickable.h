// Shrinks its object away when it is picked.
#pragma once

#include "foundation/Vocabulary.h"

class Pickable : public Component {
public:
    void Pick();
};
