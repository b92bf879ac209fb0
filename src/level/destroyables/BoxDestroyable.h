// Flies to the board's first free cell and becomes a merge box there. Without a free cell it is lost.
#pragma once

#include "level/destroyables/Destroyable.h"

class BoxDestroyable : public Destroyable {
public:
    float moveDuration = 0.3f;

    void Pop() override;

private:
    void OnDestroy() override;
    void Land();

    /// The merge box, which holds the cell, hidden, during the flight.
    Ref<SceneObject> box;
};
