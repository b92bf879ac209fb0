// While enabled, what lies under this object is neither drawn nor hit outside the object's rectangle.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The cut runs along the canvas's axes, so a masked rectangle should not be rotated.
class RectMask : public Component {};

}  // namespace engine
