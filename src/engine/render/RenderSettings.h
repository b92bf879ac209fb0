// The scene's light, fog and sky: RenderSettings::Current().
#pragma once

#include "engine/Subsystem.h"
#include "engine/math/Color.h"
#include "engine/render/Handles.h"

namespace engine {

struct Lighting {
    /// The way the key light shines.
    Vector3 direction{0.42f, -0.72f, 0.55f};
    Color color{0.42f, 0.40f, 0.35f};
    /// What reaches surfaces that face up, and those that face down.
    Color skyAmbient{0.70f, 0.71f, 0.75f};
    Color groundAmbient{0.60f, 0.54f, 0.62f};
};

struct Fog {
    bool isEnabled = false;
    Color color;
    /// Distances in front of the camera.
    float start = 45;
    float end = 90;
};

/// A gradient down from the camera's background colour, with clouds that pass as the camera climbs.
struct Sky {
    /// Off leaves the plain background colour.
    bool isEnabled = true;
    /// How much paler the bottom of the screen is, from 0 to 1. A dark sky pales less.
    float haze = 0.7f;
    /// The sky's colour tints them.
    float cloudAlpha = 0.85f;
};

class RenderSettings : public Subsystem<RenderSettings> {
public:
    Lighting light;
    Fog fog;
    Sky sky;
    Color shadowColor = Color::Hex(0x2B1B54, 0.35f);
};

}  // namespace engine
