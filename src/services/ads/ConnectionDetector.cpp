/*
 * Runs an endless routine that waits, probes the network and passes the result to SetOnline, which
 * moves the notice and the player's controls together. The routine runs only while ads are on:
 * OnAdsChanged starts it afresh or ends it and lifts the hold.
 */
#include "services/ads/ConnectionDetector.h"

#include "engine/data/Fields.h"
#include "level/input/PlayerController.h"
#include "services/ads/LevelPlayManager.h"
#include "services/ads/NoConnectionWindow.h"
#include "services/application/TimeControllerMediator.h"

namespace {

bool AreAdsEnabled() {
    return LevelPlayManager::Instance->GetAdsData().AreAdsEnabled;
}

}  // namespace

void ConnectionDetector::Describe(engine::Fields& fields) {
    fields("probeUrl", probeUrl);
    fields("intervalWhenClosed", intervalWhenClosed);
    fields("intervalWhenOpen", intervalWhenOpen);
}

void ConnectionDetector::OnWake() {
    window->HideNow();
    StartDetection();
    LevelPlayManager::OnAdsChanged.Add(*this, &ConnectionDetector::OnAdsChanged);
}

void ConnectionDetector::StartDetection() {
    if (!AreAdsEnabled()) return;

    // The old routine is stopped before its handle is overwritten, or two would probe side by
    // side.
    StopDetection();
    detection = StartRoutine(Detect());
}

void ConnectionDetector::OnAdsChanged() {
    if (AreAdsEnabled()) return StartDetection();

    StopDetection();
    // Gives the controls back if the notice was up. HideNow then cuts short the fade that this may
    // have started.
    SetOnline(true);
    window->HideNow();
}

engine::Routine ConnectionDetector::Detect() {
    for (;;) {
        // The notice leaves the player nothing to do but wait, while a house ad under it may have stopped game time.
        if (window->IsShown()) {
            co_await engine::RealSeconds(intervalWhenOpen);
        } else {
            co_await engine::Seconds(intervalWhenClosed);
        }
        const auto probe = platform::Http().Get(probeUrl);
        while (!probe.IsDone()) co_await engine::NextFrame();
        SetOnline(probe.Succeeded());
    }
}

// Acts only on a change: a second failure in a row, or a success with no notice up, does nothing.
void ConnectionDetector::SetOnline(bool isOnline) {
    if (isOnline && window->IsShown()) {
        // Its fade would never end on stopped game time.
        if (TimeControllerMediator::IsPaused()) {
            window->HideNow();
        } else {
            window->Hide();
        }
        PlayerController::Instance->Enable();
    } else if (!isOnline && !window->IsShown()) {
        window->Show();
        PlayerController::Instance->Disable();
    }
}
