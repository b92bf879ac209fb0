// Marks a layout's staircase. It has no behaviour.
#pragma once

#include "foundation/Vocabulary.h"

class LevelStairs : public Component {};
