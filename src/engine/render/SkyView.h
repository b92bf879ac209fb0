// The sky of one frame, as quads in clip space at the very back.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/RenderSettings.h"

namespace engine {

class Camera;

struct SkyView {
    SkyView(const Camera& camera, const Sky& sky);

    /// In the colour of the bottom of the screen.
    Quad backdrop;
    Color zenith;
    std::vector<Quad> clouds;
};

}  // namespace engine
