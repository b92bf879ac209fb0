// The bosses, each with its spit, its effects and its own view.
#pragma once

#include <vector>

#include "content/level/FoamColumn.h"

class Boss;

namespace content {

std::vector<Prefab<Boss>> MakeBossTemplates(const FoamKit& foam);

}  // namespace content
