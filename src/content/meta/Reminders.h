// Local notifications: their manager, the popup that offers them, and the settings window's switch.
#pragma once

#include "content/Stage.h"

namespace content {

void BuildReminders(const Stage& stage);

}  // namespace content
