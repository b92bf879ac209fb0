// Centres its children in a row by their own widths, every frame. Inactive children keep their place.
#pragma once

#include "foundation/Vocabulary.h"

class StaticHorizontalLayoutGroup : public Component {
public:
    float spacing = 10;

    void AlignChildren();

private:
    void OnUpdate() override { AlignChildren(); }
};
