// The currency shop: its manager, the popup with the list of items, the menu's shop button and the need-more bubble.
#pragma once

#include "content/Stage.h"

namespace content {

void BuildShop(const Stage& stage);

}  // namespace content
