// Works out the distance field of a shape from its outline. FreeType can too, but takes so much longer that the game
// would stutter whenever new letters appear.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

struct Edge {
    Vector2 from;
    Vector2 to;
};

/// `edges` form closed loops, in texels from the field's bottom left. The result is what Sprite::FromDistanceField
/// takes.
std::vector<std::uint8_t> DistanceFieldOf(std::span<const Edge> edges, Vector2Int size, float spread);

}  // namespace engine
