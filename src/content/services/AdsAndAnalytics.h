// The ads with their banner place, ad-break cover and connection gate, and the analytics.
#pragma once

#include "content/Stage.h"

namespace content {

void BuildAdsAndAnalytics(const Stage& stage);

}  // namespace content
