/*
 * Asks the player for a rating when a level's completed window opens. StartUp loads the state and
 * starts a routine that watches that window; TryShowPopup decides whether the popup is due.
 * Closing the popup unrated puts the next one off by some levels, while a rating ends the asking
 * for good and, if high enough, starts the store's review.
 */
#include "screens/rateus/RateUsManager.h"

#include <algorithm>
#include <limits>

#include "engine/Log.h"
#include "level/LevelController.h"
#include "platform/AppStore.h"
#include "platform/Browser.h"
#include "platform/Store.h"
#include "screens/completed/CompletedWindow.h"
#include "screens/rateus/RateUsPopup.h"
#include "ui/windows/UI.h"

namespace {

constexpr float ShowDelay = 0.5f;
// Three stars or fewer never reach the store, but still count as rated.
constexpr int MinStarsForReview = 4;

}  // namespace

void RateUsConfig::Describe(engine::Fields& fields) {
    fields("IsRateUsEnabled", IsRateUsEnabled);
    fields("StoreURL", StoreURL);
    fields("ShowAfterLevelCompleted", ShowAfterLevelCompleted);
    fields("RepeatShowAfterLevels", RepeatShowAfterLevels);
}

void RateUsManager::Initialize(Callback onInitialized) {
    StartRoutine(StartUp(std::move(onInitialized)));
}

// When rating is disabled there is no popup and no watcher, yet the manager still becomes ready,
// so whoever waits for the callback can go on.
engine::Routine RateUsManager::StartUp(Callback onInitialized) {
    Instance = *this;
    if (Config.IsRateUsEnabled) {
        Load();
        popup = Config.PopupPrefab.Instantiate(UI::Instance->Content());
        popup->Initialize(*this);
        popup->OnClosed.Add(*this, &RateUsManager::OnPopupClosed);
        StartShowingDetection();
    }

    co_await engine::NextFrame();
    isReady = true;
    if (onInitialized) onInitialized();
    OnReady.Raise();
}

void RateUsManager::StartShowingDetection() {
    // Two watchers would each try to show the popup for the same window.
    StopShowingDetection();
    showingDetection = StartRoutine(WatchCompletedWindow());
}

// Makes one attempt per opening, because it waits for the window to close before it looks again.
engine::Routine RateUsManager::WatchCompletedWindow() {
    while (!isRated) {
        while (!CompletedWindow::Instance->IsOpen()) co_await engine::NextFrame();
        TryShowPopup();
        while (CompletedWindow::Instance->IsOpen()) co_await engine::NextFrame();
    }
}

void RateUsManager::TryShowPopup() {
    if (isRated || !isReady || !popup || popup->IsOpen()) return;
    if (LevelController::Instance->CurrentLevel() < nextEligibleLevel) return;

    // Unscaled time lets the delay run out even while the game's time scale is zero.
    tween::Delay(*this, ShowDelay, [this] { popup->Show(); }).SetId(Object()).Unscaled();
}

void RateUsManager::OnPopupClosed() {
    if (isRated) return;

    const int level = LevelController::Instance->CurrentLevel();
    const int pause = std::max(1, Config.RepeatShowAfterLevels);
    // Closing at level 5 with a pause of 3 gives 8. The inner min keeps the sum within int, and
    // the outer max keeps the level from ever moving back.
    nextEligibleLevel = std::max(nextEligibleLevel, std::min(level, std::numeric_limits<int>::max() - pause) + pause);
    Save();
}

void RateUsManager::TryInvokeStoreReview() {
    if (rating >= MinStarsForReview) {
        googlePlayReview.Stop();
        googlePlayReview = StartRoutine(Review());
    }
    // Set and saved without waiting for the review, so the player is not asked again even if the
    // review fails.
    isRated = true;
    Save();
}

// The launch needs the result of the request, so the two run in turn; if either fails, the store
// page opens instead.
engine::Routine RateUsManager::Review() {
    const auto request = platform::AppStore().RequestReview();
    while (!request.IsDone()) co_await engine::NextFrame();
    if (FallBackIfFailed(request.Result())) co_return;

    const auto launch = platform::AppStore().LaunchReview(request.Result());
    while (!launch.IsDone()) co_await engine::NextFrame();
    if (!FallBackIfFailed(launch.Result())) engine::Log::Info("GooglePlayReviewFlow is FINISHED.");
}

bool RateUsManager::FallBackIfFailed(const platform::StoreResult& result) const {
    if (result.Succeeded()) return false;

    OpenStoreURL();
    engine::Log::Info("GooglePlayReviewFlow ERROR: {0}", result.error);
    return true;
}

void RateUsManager::OpenStoreURL() const {
    platform::Browser().Open(Config.StoreURL.keyAndroid);
}

void RateUsManager::Load() {
    isRated = platform::Saves().Get(IsRatedKey, false);
    const int firstLevel = std::max(0, Config.ShowAfterLevelCompleted);
    // A saved level can only raise the configured start: with 5 configured, a saved 3 gives 5 and
    // a saved 8 stays 8.
    nextEligibleLevel = std::max(firstLevel, platform::Saves().Get(NextEligibleLevelKey, firstLevel));
}

void RateUsManager::Save() const {
    platform::Saves().Set(IsRatedKey, isRated);
    platform::Saves().Set(NextEligibleLevelKey, nextEligibleLevel);
}
