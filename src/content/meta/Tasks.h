// The share tasks: their window with one row per task, and the managers of the feed post and the share sheet.
#pragma once

#include "content/Stage.h"

namespace content {

void BuildTasks(const Stage& stage);

}  // namespace content
