// The root canvas: the dimmer, the layers that screens are built on, and the counters that rewards fly to.
#pragma once

#include "content/Stage.h"

namespace content {

void BuildRootCanvas(const Stage& stage);

}  // namespace content
