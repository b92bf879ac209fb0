// The effects that belong to no one object: floating reward texts, smoke, fireworks and the shower of coins.
#pragma once

#include "content/Stage.h"

namespace content {

void BuildSharedEffects(const Stage& stage);

/// Ends the fireworks at once, particles and all, for what covers the screen where they go off.
void EndFireworks();

}  // namespace content
