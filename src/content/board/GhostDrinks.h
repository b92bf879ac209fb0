// The ghost drinks' template, and the producers that put them on the board.
#pragma once

#include <vector>

#include "content/Stage.h"

class DrinkAdProducer;

namespace content {

/// Adds the producers under a level layout. The board must have been built.
std::vector<Ref<DrinkAdProducer>> AddDrinkAdProducers(const Stage& stage, SceneObject& layout);

}  // namespace content
