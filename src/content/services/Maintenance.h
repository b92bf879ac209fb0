// What players seldom or never see: the in-app update service, the debug menu and the developer overlay.
#pragma once

#include "content/Stage.h"

namespace content {

void BuildMaintenance(const Stage& stage);

}  // namespace content
