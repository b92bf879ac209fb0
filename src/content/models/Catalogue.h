// The objects of the rows: centred on their origin, about 0.8 in radius, facing the camera.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Handles.h"

namespace content {

struct ObjectModel {
    enum class Kind { Balloon, Candy, Coin, Bomb, Rocket, Star, Other };

    std::string name;
    Kind kind = Kind::Other;
    /// Of its confetti.
    engine::Color color;
    engine::MeshPtr mesh;
    engine::MaterialPtr material;
    engine::SpritePtr icon;
};

/// The twenty, in opening order.
const std::vector<ObjectModel>& CatalogueModels();
const ObjectModel& GiftModel();
const ObjectModel& MultiplierGiftModel();
const ObjectModel& CrateModel();

}  // namespace content
