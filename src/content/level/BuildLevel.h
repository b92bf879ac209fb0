// The level flow's managers, and the layout that the game starts with.
#pragma once

#include "content/Stage.h"

namespace content {

/// The cameras and the board must have been built.
void BuildLevel(const Stage& stage);

}  // namespace content
