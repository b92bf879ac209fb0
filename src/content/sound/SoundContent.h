// The sound manager with its thirteen effects, and the music player.
#pragma once

#include "content/Stage.h"

namespace content {

void BuildSound(const Stage& stage);

}  // namespace content
