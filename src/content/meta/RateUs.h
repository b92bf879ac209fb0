// The rating prompt: its manager and its popup.
#pragma once

#include "content/Stage.h"

namespace content {

void BuildRateUs(const Stage& stage);

}  // namespace content
