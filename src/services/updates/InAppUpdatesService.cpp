/*
 * Runs one coroutine chain from start-up to installation. Initialize announces readiness and,
 * after a delay, starts a check; the check polls the store once a frame, downloads a flexible
 * update and sets isUpdateReady. CompleteUpdate acts only on that flag, whether the check or the
 * button calls it. Popup spawning is a separate path with its own handle.
 */
#include "services/updates/InAppUpdatesService.h"

#include "engine/Log.h"
#include "engine/data/Fields.h"
#include "level/LevelController.h"
#include "platform/AppStore.h"
#include "services/ads/LevelPlayManager.h"
#include "services/crossapp/CrossAppAdsManager.h"
#include "services/shop/IAPManager.h"
#include "ui/buttons/HyperCasualButton.h"
#include "ui/popups/UIPopup.h"
#include "ui/windows/UI.h"

namespace Monetization::Scripts::InAppUpdates {
namespace {

// Returns true on failure, so that a caller can log and leave in one condition.
bool LogIfFailed(const platform::StoreResult& result) {
    if (!result.Succeeded()) engine::Log::Error("GoogleInAppUpdates Error: {0}", result.error);
    return !result.Succeeded();
}

// Only CrossAppAdsManager is treated as optional; the other managers must exist by the time an
// update completes.
void SaveEverything() {
    LevelController::Instance->SaveAll();
    LevelController::Instance->Save();
    LevelPlayManager::Instance->Save();
    IAPManager::Instance->Save();
    if (CrossAppAdsManager::Instance) CrossAppAdsManager::Instance->Save();
}

}  // namespace

void InAppUpdatesConfig::Describe(engine::Fields& fields) {
    fields("AutoCheckDelay", AutoCheckDelay);
}

void InAppUpdatesService::Initialize(Callback onInitialized) {
    StartRoutine(StartUp(std::move(onInitialized)));
}

engine::Routine InAppUpdatesService::StartUp(Callback onInitialized) {
    Instance = *this;
    // Set before the callback and the event, so that listeners already see IsReady() return true.
    isReady = true;
    if (onInitialized) onInitialized();
    OnReady.Raise();

    co_await engine::Seconds(config.AutoCheckDelay);
    StartCheckingAndDownloadingUpdate();
}

void InAppUpdatesService::ShowPopup() {
    if (popup) {
        popup->Show();
    } else {
        // The callback runs a frame after popup is assigned, so it can use the reference.
        StartPopupSpawn([this] { popup->Show(); });
    }
}

void InAppUpdatesService::StartPopupSpawn(Callback onCompleted) {
    // Stopping a spawn that is still waiting also drops its callback.
    StopPopupSpawn();
    popupSpawn = StartRoutine(SpawnPopup(std::move(onCompleted)));
}

engine::Routine InAppUpdatesService::SpawnPopup(Callback onCompleted) {
    popup = config.PopupPrefab.Instantiate(UI::Instance->Content());
    co_await engine::NextFrame();
    if (onCompleted) onCompleted();
}

void InAppUpdatesService::StartCheckingAndDownloadingUpdate() {
    // Keeps a single check running: a second call restarts it instead of downloading in parallel.
    StopCheckingAndDownloadingUpdate();
    check = StartRoutine(CheckAndDownload());
}

engine::Routine InAppUpdatesService::CheckAndDownload() {
    // A new check withdraws the earlier result, so CompleteUpdate does nothing until this download
    // succeeds.
    isUpdateReady = false;
    const auto request = platform::AppStore().RequestUpdateInfo();
    while (!request.IsDone()) co_await engine::NextFrame();
    const auto& info = request.Result();
    // Only a failed request is logged; having no update, or none that may be flexible, ends the
    // check quietly.
    if (LogIfFailed(info) || !info.isUpdateAvailable || !info.isFlexibleUpdateAllowed) co_return;

    const auto download = platform::AppStore().StartFlexibleUpdate(info);
    while (!download.IsDone()) co_await engine::NextFrame();
    if (LogIfFailed(download.Result())) co_return;

    isUpdateReady = true;
    CompleteUpdate();
}

void InAppUpdatesService::CompleteUpdate() {
    // The flag stays set when an installation fails, so a later call can try again.
    if (isUpdateReady) StartRoutine(Complete());
}

engine::Routine InAppUpdatesService::Complete() {
    // Must come before the store call, because a successful installation leaves no later moment to
    // save.
    SaveEverything();
    const auto installation = platform::AppStore().CompleteUpdate();
    // An installation that succeeds ends the application during this wait.
    while (!installation.IsDone()) co_await engine::NextFrame();
    engine::Log::Error("GoogleInAppUpdates: Update failed.");
}

void InAppUpdateButtonClickHandler::OnEnable() {
    button->onClicked.Add(*this, &InAppUpdateButtonClickHandler::OnClick);
}

void InAppUpdateButtonClickHandler::OnDisable() {
    button->onClicked.Remove(*this, &InAppUpdateButtonClickHandler::OnClick);
}

void InAppUpdateButtonClickHandler::OnClick() {
    InAppUpdatesService::Instance->CompleteUpdate();
    // Unsubscribes after the first click; OnEnable subscribes again.
    button->onClicked.Remove(*this, &InAppUpdateButtonClickHandler::OnClick);
}

}  // namespace Monetization::Scripts::InAppUpdates
