// Spins its object about z, on game time.
#pragma once

#include "foundation/Vocabulary.h"

class RotatorZ : public Component {
public:
    /// Degrees per second.
    float speed = 10;

    void Rotate();

private:
    void OnUpdate() override { Rotate(); }
};
