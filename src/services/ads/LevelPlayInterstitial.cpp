/*
 * Picks between a cross-app ad, a mediated interstitial and no ad, and holds the callers'
 * completions in currentCallbacks until the ad closes, fails or is hidden. A request passes the
 * level check, then the cross-app ads, then IsAdReady and the cover, before ShowInterstitial. The
 * cooldown lives in the manager's AdsData, so it is saved with the record. Each frame counts it
 * down and may ask for an ad after a spell without input.
 */
#include "services/ads/LevelPlayInterstitial.h"

#include <utility>

#include "engine/Guarded.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "foundation/math/Saturate.h"
#include "level/LevelController.h"
#include "level/input/InputController.h"
#include "services/ads/AdBreakCover.h"
#include "services/ads/LevelPlayManager.h"
#include "services/crossapp/CrossAppAdsManager.h"

namespace {

// A release counts as input too, so the idle time starts from the frame after the finger or button
// goes up.
bool HasPlayerInput() {
    using engine::Input;
    const auto& pointer = InputController::Instance;
    if (pointer && (pointer->GetPointerDown() || pointer->GetPointerHeld() || pointer->GetPointerUp())) return true;
    return !Input::Touches().empty() || Input::IsMouseHeld() || Input::WasMouseReleased();
}

/// A completion may ask for the next ad, so the list is emptied first.
void Complete(std::vector<Callback>& callbacks) {
    // A completion added during this loop lands in the emptied member and waits for the next ad's
    // end.
    for (const auto& callback : std::exchange(callbacks, {})) {
        // Callers may pass no completion, and TryShow's default is an empty one.
        if (callback) engine::Guarded(callback);
    }
}

}  // namespace

void LevelPlayInterstitial::Load() {
    using platform::AdError, platform::AdInfo;
    interstitialAd = platform::Ads().CreateInterstitial(adUnitId);
    auto& ad = *interstitialAd;
    ad.OnLoaded.Add(*this, [this] { Log("Loaded"); });
    ad.OnLoadFailed.Add(*this, [this](const AdError& error) { Log("Load failed: " + error.ToString()); });
    ad.OnDisplayed.Add(*this, [this] { Log("Displayed"); });
    ad.OnDisplayFailed.Add(*this, &LevelPlayInterstitial::OnDisplayFailed);
    ad.OnClicked.Add(*this, [](const AdInfo& info) { engine::Log::Info("Clicked: {0}", info.ToString()); });
    ad.OnClosed.Add(*this, &LevelPlayInterstitial::OnClosed);
    ad.OnInfoChanged.Add(*this, [this] { Log("Info changed"); });
    ad.Load();
}

void LevelPlayInterstitial::Dispose() {
    UnsubscribeCrossAppClose();
    if (interstitialAd) interstitialAd->Destroy();
    interstitialAd.reset();
}

void LevelPlayInterstitial::Hide() {
    if (interstitialAd) interstitialAd->Destroy();
    interstitialAd.reset();
    // A destroyed ad never reports its close.
    Complete(currentCallbacks);
}

// Test mode skips the cooldown and the check for a loaded ad, but not the ads switch.
bool LevelPlayInterstitial::IsAdReady() const {
    const auto& data = manager.GetAdsData();
    if (!data.AreAdsEnabled) return false;
    if (IsTestMode()) return true;
    return interstitialAd && data.CurrentInterstitialCooldown <= 0 && interstitialAd->IsReady();
}

bool LevelPlayInterstitial::IsLevelHighEnough() const {
    const auto level = static_cast<float>(LevelController::Instance->CurrentLevel());
    // The starting level itself counts: with 5 configured, level 4 gets no ad and level 5 does.
    return IsTestMode() || manager.Config().InterstitialStartingLevel <= level;
}

// TryShowCrossApp gets a copy of the completion, because after a false result it is still needed
// here. Paths that show an ad return early; the others fall through to the last line, which runs
// the completion at once.
void LevelPlayInterstitial::TryShowInternal(Callback onComplete, bool includeCrossAppAds) {
    if (!IsLevelHighEnough()) {
        Log("skipping interstitial - level too low.");
    } else if (includeCrossAppAds && TryShowCrossApp(onComplete)) {
        return;
    } else if (IsAdReady()) {
        return AnnounceInterstitial(std::move(onComplete));
    } else {
        Log("interstitialAd.IsAdReady - false.");
    }
    if (onComplete) onComplete();
}

bool LevelPlayInterstitial::TryShowCrossApp(Callback onComplete) {
    const auto& crossApp = CrossAppAdsManager::Instance;
    if (!crossApp || !crossApp->TryShowCurrentAd()) return false;

    // The completion is stored only once the ad is showing. On the false path above it must stay
    // untouched, as the caller still runs or forwards it.
    SetCallback(std::move(onComplete));
    SubscribeCrossAppClose();
    // A cross-app ad starts the same cooldown, so a mediated interstitial does not follow right
    // behind it.
    StartCooldown();
    Log("showing cross app ad.");
    return true;
}

void LevelPlayInterstitial::SubscribeCrossAppClose() {
    const auto& crossApp = CrossAppAdsManager::Instance;
    // With the same manager already subscribed, a second Add would make one close be heard twice.
    if (!crossApp || subscribedCrossAppManager == crossApp) return;

    // Instance may have changed since the last ad, so the earlier manager is let go first.
    UnsubscribeCrossAppClose();
    subscribedCrossAppManager = crossApp;
    crossApp->OnAdClosed.Add(*this, &LevelPlayInterstitial::OnCrossAppAdClosed);
}

void LevelPlayInterstitial::UnsubscribeCrossAppClose() {
    if (subscribedCrossAppManager) {
        subscribedCrossAppManager->OnAdClosed.Remove(*this, &LevelPlayInterstitial::OnCrossAppAdClosed);
    }
    subscribedCrossAppManager = {};
}

void LevelPlayInterstitial::OnCrossAppAdClosed() {
    // This comes before the completions: one of them may show another cross-app ad, whose new
    // subscription would otherwise be removed here.
    UnsubscribeCrossAppClose();
    Complete(currentCallbacks);
    Log("Cross app ad closed.");
}

void LevelPlayInterstitial::AnnounceInterstitial(Callback onComplete) {
    const auto& cover = AdBreakCover::Instance;
    if (!cover) return ShowInterstitial(std::move(onComplete));
    // An open cover is about to show the ad, and one is enough for both callers.
    if (cover->IsOpen()) return SetCallback(std::move(onComplete));
    // The lambda runs later, when the cover calls it, and readiness is not checked again;
    // ShowInterstitial itself handles an ad object that has gone meanwhile.
    cover->Open([this, onComplete = std::move(onComplete)] { ShowInterstitial(onComplete); });
}

void LevelPlayInterstitial::ShowInterstitial(Callback onComplete) {
    // Stored before anything can fail, so that OnDisplayFailed finds the completion and runs it.
    SetCallback(std::move(onComplete));
    // Test mode gets here without an ad object, since IsAdReady does not look for one then.
    if (!interstitialAd) return OnDisplayFailed({}, {"there is no ad object"});

    interstitialAd->Show();
    auto& count = manager.GetAdsData().InterstitialDisplayCount;
    // The sum is made in double: at 2147483647 it gives 2147483648 instead of overflowing a 32-bit
    // integer, before Saturate narrows it.
    count = Saturate<std::int32_t>(count + 1.0);
    StartCooldown();
    Log("showing interstitial ad.");
}

void LevelPlayInterstitial::SetCallback(Callback callback) {
    currentCallbacks.push_back(std::move(callback));
}

void LevelPlayInterstitial::FinishShowing() {
    Complete(currentCallbacks);
    // A completion may have called Hide, which leaves no object to load.
    if (interstitialAd) interstitialAd->Load();
}

void LevelPlayInterstitial::OnDisplayFailed(const platform::AdInfo&, const platform::AdError& error) {
    FinishShowing();
    Log("Display failed: " + error.ToString());
}

void LevelPlayInterstitial::OnClosed() {
    FinishShowing();
    // Raised after the completions have run, and not after a failed display.
    OnInterstitialAdClosed.Raise();
    Log("Interstitial closed.");
}

void LevelPlayInterstitial::StartCooldown() {
    manager.GetAdsData().CurrentInterstitialCooldown = manager.Config().InterstitialCooldown;
}

void LevelPlayInterstitial::UpdateCooldown() {
    auto& cooldown = manager.GetAdsData().CurrentInterstitialCooldown;
    // With 0.01 left and a frame of 0.016 it ends at -0.006, and then stays there until the next
    // StartCooldown.
    if (cooldown > 0) cooldown -= Time::Delta();
}

void LevelPlayInterstitial::TryShowInterstitialOnIdle() {
    if (HasPlayerInput()) return ResetIdleTimer();

    idleTime += Time::Delta();
    if (idleTime < manager.Config().InterstitiaIdleDelay) return;
    // Reset before the attempt, so a refused one waits the whole delay again instead of retrying
    // every frame.
    ResetIdleTimer();
    TryShowWithoutCrossAppAds();
}

void LevelPlayInterstitial::Log(const std::string& message) const {
    LogInTestMode("LevelPlayInterstitial: " + message);
}
