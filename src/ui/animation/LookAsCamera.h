// Keeps its object facing the same way as the main camera.
#pragma once

#include "foundation/Vocabulary.h"

class LookAsCamera : public Component {
private:
    void OnUpdate() override;
};
