#include "engine/render/VirtualCamera.h"

#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

/// The share of the way that is still left when the damping time is over.
constexpr float Remainder = 0.01f;

}  // namespace

void VirtualCamera::OnEnable() {
    isOnItsWay = false;
    RenderSystem::Current().virtualCameras.emplace_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(RenderSystem::Current().virtualCameras, Ref(*this));
}

void VirtualCamera::Follow(float seconds) {
    if (!follow) return;

    auto position = follow->Position() + followOffset;
    const auto current = Object().Position();
    for (int i = 0; i < 3; ++i) {
        if (isOnItsWay && damping[i] > 0) {
            position[i] = Lerp(position[i], current[i], std::pow(Remainder, seconds / damping[i]));
        }
    }
    if (position != current) Object().SetPosition(position);
    isOnItsWay = true;
}

}  // namespace engine
