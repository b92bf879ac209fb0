// Keeps its object's forward direction pointing at the main camera.
#pragma once

#include "foundation/Vocabulary.h"

class LookAtCamera : public Component {
private:
    void OnUpdate() override;
};
