// The picture that stands for a bonus level.
#pragma once

#include "engine/render/Handles.h"

struct BonusLevelData {
    engine::SpritePtr sprite;
};
