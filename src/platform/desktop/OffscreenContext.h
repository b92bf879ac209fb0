// An OpenGL ES 3 context that needs no display, for screenshots and tests. Make it before the engine::Renderer.
#pragma once

#include "platform/desktop/GlWindow.h"

namespace platform {

class OffscreenContext : GlWindow {
public:
    /// Throws StartError where there is no OpenGL ES 3.
    explicit OffscreenContext(engine::Vector2Int size = {540, 960});
};

}  // namespace platform
