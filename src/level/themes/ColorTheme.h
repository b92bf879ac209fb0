// How one theme dresses the level.
#pragma once

#include "engine/render/Handles.h"
#include "foundation/Vocabulary.h"

struct ColorTheme {
    /// Its index in the manager's list.
    int id = 0;
    /// Alpha 0 means no fog.
    Color fogColor = engine::colors::Clear;
    Color cameraColor;
    engine::SpritePtr icon;
    /// May be none.
    Prefab<Component> environment;
    /// For the floor.
    engine::MaterialPtr environmentColor;
};
