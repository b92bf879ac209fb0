#include "engine/render/CameraBrain.h"

#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void CameraBrain::OnWake() {
    RenderSystem::Current().brain = this;
}

void CameraBrain::Drive(VirtualCamera& wanted) {
    auto& camera = Object().Get<Camera>();
    if (live.Get() != &wanted) {
        // From wherever the camera is, so that a blend that is cut short does not jump.
        startPosition = Object().Position();
        startRotation = Object().Rotation();
        startFieldOfView = camera.fieldOfView;
        elapsed = 0;
        duration = hasDriven ? defaultBlend.seconds : 0;
        live = wanted;
        hasDriven = true;
    }

    wanted.Follow(Time::Delta());
    auto position = wanted.Object().Position();
    auto rotation = wanted.Object().Rotation();
    camera.fieldOfView = wanted.fieldOfView;

    elapsed = std::min(elapsed + Time::Delta(), duration);
    if (IsBlending()) {
        const float t = glm::smoothstep(0.0f, duration, elapsed);
        position = Lerp(startPosition, position, t);
        rotation = glm::slerp(startRotation, rotation, t);
        camera.fieldOfView = Lerp(startFieldOfView, wanted.fieldOfView, t);
    }

    // Moving the camera makes everything under it work out its place again.
    if (position != Object().Position()) Object().SetPosition(position);
    if (rotation != Object().Rotation()) Object().SetRotation(rotation);
}

}  // namespace engine
