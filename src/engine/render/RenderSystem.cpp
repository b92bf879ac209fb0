/*
 * Drops expired debug lines, then lets the brain follow the camera that was activated last.
 */
#include "engine/render/RenderSystem.h"

#include "engine/render/CameraBrain.h"

namespace engine {

void RenderSystem::Update() {
    debugLines.RemoveExpired();
    if (brain && brain->IsActiveAndEnabled() && !virtualCameras.empty()) brain->Drive(*virtualCameras.back());
}

}  // namespace engine
