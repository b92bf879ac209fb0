// What the player sees of the local stand-ins: the things that a phone and its services would draw over the game.
#pragma once

#include "content/Stage.h"

namespace content {

void BuildStandInViews(const Stage& stage);

}  // namespace content
