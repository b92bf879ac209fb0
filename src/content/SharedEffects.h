// The effects that belong to no one object: floating reward texts, smoke, fireworks and the shower of coins.
#pragma once

#include "content/Stage.h"

namespace content {

void BuildSharedEffects(const Stage& stage);

}  // namespace content
