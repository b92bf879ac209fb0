// The picture that a share sends: the game itself, rendered from its own models.
#pragma once

#include "engine/render/Handles.h"

namespace content {

/// Twice as wide as high: drinks on a meadow between two columns of foam, under a sky left free for the logo.
engine::SpritePtr SharePicture();

}  // namespace content
