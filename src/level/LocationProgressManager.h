// Marks the object that stands for the player's way through the locations. It has no behaviour.
#pragma once

#include "foundation/Vocabulary.h"

class LocationProgressManager : public Component {};
