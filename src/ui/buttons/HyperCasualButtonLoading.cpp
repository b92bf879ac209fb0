/*
 * Switches loader and caption in opposite directions, and makes the button non-interactive for as
 * long as the loader shows.
 */
#include "ui/buttons/HyperCasualButtonLoading.h"

#include "engine/canvas/Label.h"

void HyperCasualButtonLoading::SetLoading() {
    loader->SetActive(true);
    Text().Object().SetActive(false);
    Deactivate();
}

void HyperCasualButtonLoading::SetReady() {
    loader->SetActive(false);
    Text().Object().SetActive(true);
    Activate();
}

void HyperCasualButtonLoading::RotateLoader() {
    if (!loader->IsActive()) return;

    // Scaling by the frame time keeps the speed independent of frame rate: at -300, a frame of
    // 0.02 seconds turns it by -6 degrees.
    loader->SetLocalEuler(loader->LocalEuler() + Vector3(0, 0, loaderSpinSpeed * Time::UnscaledDelta()));
}
