// The daily rewards: their manager, the popup with the seven days, and the HUD's button.
#pragma once

#include "content/Stage.h"

namespace content {

void BuildDailyRewards(const Stage& stage);

}  // namespace content
