// The maker's own ads for its other apps: their manager and the popup that shows one app.
#pragma once

#include "content/Stage.h"

namespace content {

void BuildCrossAppAds(const Stage& stage);

}  // namespace content
