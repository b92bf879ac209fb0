// What a running engine knows about drawing, with or without a Renderer. It must outlive the scene.
#pragma once

#include "engine/render/DebugLines.h"
#include "engine/render/DrawableSet.h"
#include "engine/render/RenderSettings.h"

namespace engine {

class Camera;
class CameraBrain;
class VirtualCamera;

class RenderSystem : public Subsystem<RenderSystem> {
public:
    /// Once per frame, after the late updates: moves the camera.
    void Update();

    DrawableSet& Drawables() { return drawables; }

private:
    friend class Camera;
    friend class CameraBrain;
    friend class VirtualCamera;

    RenderSettings settings;
    DebugLines debugLines;
    DrawableSet drawables;
    Ref<Camera> mainCamera;
    Ref<CameraBrain> brain;
    /// The active ones, in the order of their activation.
    std::vector<Ref<VirtualCamera>> virtualCameras;
};

}  // namespace engine
