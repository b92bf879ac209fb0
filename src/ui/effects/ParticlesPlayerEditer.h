// Marks an object whose particles a designer previews. It has no behaviour.
#pragma once

#include "foundation/Vocabulary.h"

class ParticlesPlayerEditer : public Component {};
