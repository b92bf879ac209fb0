// Sits beside the main camera and moves it to the live virtual camera, after the frame's late updates.
#pragma once

#include "engine/render/VirtualCamera.h"

namespace engine {

struct CameraBlend {
    /// Of game time.
    float seconds = 0;

    static constexpr CameraBlend Cut() { return {0}; }
    static constexpr CameraBlend EaseInOut(float seconds) { return {seconds}; }
    bool operator==(const CameraBlend&) const = default;
};

class CameraBrain : public Component {
public:
    /// How the next change of the live camera looks. The very first is always a cut.
    CameraBlend defaultBlend = CameraBlend::EaseInOut(0.5f);

    /// As of the last frame.
    Ref<VirtualCamera> LiveCamera() const { return live; }
    bool IsBlending() const { return elapsed < duration; }

private:
    friend class RenderSystem;

    void OnWake() override;
    void Drive(VirtualCamera& wanted);

    Ref<VirtualCamera> live;
    bool hasDriven = false;
    Vector3 startPosition;
    Quaternion startRotation = NoRotation;
    float startFieldOfView = 0;
    float elapsed = 0;
    float duration = 0;
};

}  // namespace engine
