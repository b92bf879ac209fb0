/*
 * Keeps one listed virtual camera active and switches the others off, after setting the brain's
 * default blend to an eased half second or to a cut. The main and far views look up the ads
 * setting at the call, so a later change of it shows only at the next choice.
 */
#include "level/camera/CameraController.h"

#include "engine/render/CameraBrain.h"
#include "services/ads/LevelPlayManager.h"

namespace {

constexpr float BlendSeconds = 0.5f;
// No list index equals it, so ActivateOnly switches the entire list off.
constexpr int NoListedCamera = -1;

bool AreAdsOn() {
    return LevelPlayManager::Instance->GetAdsData().AreAdsEnabled;
}

}  // namespace

void CameraController::SelectVirtualCamera(int index) {
    cameraBrain->defaultBlend = engine::CameraBlend::EaseInOut(BlendSeconds);
    ActivateOnly(index);
}

void CameraController::SetVirtualCameraNow(int index) {
    cameraBrain->defaultBlend = engine::CameraBlend::Cut();
    ActivateOnly(index);
}

void CameraController::SetVirtualCamera(engine::VirtualCamera& virtualCamera) {
    // Comes first because the given camera may itself be in the list and would otherwise be
    // switched off again.
    ActivateOnly(NoListedCamera);
    virtualCamera.Object().SetActive(true);
}

void CameraController::SetMainCamera() {
    SelectVirtualCamera(AreAdsOn() ? MainViewWithAds : MainView);
}

void CameraController::SetMainCameraNow() {
    SetVirtualCameraNow(AreAdsOn() ? MainViewWithAds : MainView);
}

void CameraController::SetFarCamera() {
    SelectVirtualCamera(AreAdsOn() ? FarViewWithAds : FarView);
}

void CameraController::ActivateOnly(int index) {
    for (int i = 0; i < std::ssize(virtualCameras); ++i) virtualCameras[i]->Object().SetActive(i == index);
}
