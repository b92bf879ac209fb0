// A ribbon through given points.
#pragma once

#include "engine/render/RibbonRenderer.h"

namespace engine {

class LineRenderer : public RibbonRenderer {
public:
    using RibbonRenderer::SetPoints;
};

}  // namespace engine
