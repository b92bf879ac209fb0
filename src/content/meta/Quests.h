// The quests: their manager with the catalogue, the adapter, the side panel on the HUD, and the level's quests on the
// level-complete window.
#pragma once

#include "content/Stage.h"

namespace content {

/// After the screens.
void BuildQuests(const Stage& stage);

}  // namespace content
