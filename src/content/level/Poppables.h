// The templates of everything that stands in the rows and on the stairs.
#pragma once

#include <vector>

#include "engine/data/Config.h"
#include "foundation/Vocabulary.h"

class Destroyable;

namespace content {

struct Poppables {
    /// In opening order. Entry i has the id i + 1.
    std::vector<Prefab<Destroyable>> catalogue;
    /// Those of the catalogue, for bonus levels.
    std::vector<Prefab<Destroyable>> coins;
    Prefab<Destroyable> gift;
    Prefab<Destroyable> multiplierGift;
    Prefab<Destroyable> box;
};

Poppables MakePoppables(const engine::Config& config);

}  // namespace content
