// The merge board: its cells and covers, what stands on it, its pieces of the HUD, and the new-item window.
#pragma once

#include "content/Stage.h"

namespace content {

/// The cameras and the HUD must have been built.
void BuildBoard(const Stage& stage);

}  // namespace content
