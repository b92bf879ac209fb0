// The twelve drinks, each with an outline and a colour of its own.
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Handles.h"

namespace content {

struct DrinkModel {
    /// Stands on its origin, with its label toward the camera.
    engine::MeshPtr mesh;
    engine::MaterialPtr material;
    engine::SpritePtr icon;
    /// Of what is inside, which is also the colour that the drink is known by.
    engine::MaterialPtr liquid;
    /// Up to the mouth.
    float height = 0;
    bool isBottle = false;
};

/// The drink of level L is at index L - 1.
const std::vector<DrinkModel>& DrinkModels();

}  // namespace content
