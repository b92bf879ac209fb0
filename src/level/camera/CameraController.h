// Chooses which virtual camera drives the main camera.
#pragma once

#include <vector>

#include "foundation/Vocabulary.h"
#include "level/camera/CameraAgent.h"

namespace engine {
class CameraBrain;
class VirtualCamera;
}  // namespace engine

class CameraController : public Component {
public:
    /// Indices into virtualCameras. The views with ads leave room for the banner.
    enum View { MainView, FoamView, FarView, MainViewWithAds, FarViewWithAds, StairsView, ViewCount };

    static inline Ref<CameraController> Instance;

    Ref<CameraAgent> camera;
    Ref<engine::CameraBrain> cameraBrain;
    std::vector<Ref<engine::VirtualCamera>> virtualCameras;

    CameraAgent& Camera() const { return *camera; }

    /// Blends.
    void SelectVirtualCamera(int index);
    /// Cuts.
    void SetVirtualCameraNow(int index);
    /// Also one outside the list. It blends or cuts as the last choice did.
    void SetVirtualCamera(engine::VirtualCamera& virtualCamera);

    void SetMainCamera();
    void SetMainCameraNow();
    void SetFarCamera();

private:
    void OnWake() override { Instance = *this; }
    void ActivateOnly(int index);
};
