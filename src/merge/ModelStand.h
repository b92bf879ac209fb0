// What the windows that show off a model have in common: they stand a copy of it in a container, and turn it.
#pragma once

#include "foundation/Vocabulary.h"

namespace ModelStand {

/// Scales `model` evenly and puts the centre of its bounds on its parent's origin.
void Center(engine::MeshRenderer& model, float scale);
/// Turns `model` about its own upright axis, for this frame's game time.
void Spin(engine::MeshRenderer& model, float degreesPerSecond);

}  // namespace ModelStand
