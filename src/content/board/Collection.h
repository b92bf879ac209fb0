// The collection window: three pages to swipe through, and the viewer that opens over them.
#pragma once

#include "content/Stage.h"

namespace content {

/// The board must have been built.
void BuildCollection(const Stage& stage);

}  // namespace content
