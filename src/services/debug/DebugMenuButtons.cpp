/*
 * Carries out the debug buttons' actions, mostly by passing a click on to the game's managers. The
 * base class ties the button's click to the virtual OnClick while the component is enabled, so a
 * subclass supplies just the action. One that overrides OnEnable or OnDisable has to call the base
 * version, or its clicks are lost or stay subscribed.
 */
#include "services/debug/DebugMenuButtons.h"

#include "engine/Log.h"
#include "engine/canvas/Label.h"
#include "foundation/currency/AdaptivePriceView.h"
#include "level/GameManager.h"
#include "platform/Device.h"
#include "screens/rateus/RateUsManager.h"
#include "screens/rateus/RateUsPopup.h"
#include "services/ads/LevelPlayManager.h"
#include "services/application/ApplicationExtensions.h"
#include "services/application/CurrencyControllerMediator.h"
#include "services/crossapp/CrossAppAdsManager.h"
#include "ui/buttons/HyperCasualButton.h"

void DebugMenuButton::OnEnable() {
    button->onClicked.Add(*this, &DebugMenuButton::OnClick);
}

void DebugMenuButton::OnDisable() {
    button->onClicked.Remove(*this, &DebugMenuButton::OnClick);
}

std::string DebugMenuAdsInterstitialCooldownUpdater::SecondsToTimeString(float timeInSeconds) {
    // Negative time shows as 00:00, and the upper bound keeps the conversion to int in range.
    // 3725.9 becomes 3725 and reads 01:02:05; 65 has no hours and reads 01:05.
    const auto whole = static_cast<int>(std::clamp(timeInSeconds, 0.0f, 1e9f));
    const int hours = whole / 3600, minutes = whole / 60 % 60, seconds = whole % 60;
    return hours != 0 ? fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds)
                      : fmt::format("{:02}:{:02}", minutes, seconds);
}

void DebugMenuAdsInterstitialCooldownUpdater::OnUpdate() {
    timeField->SetText("Int. cool: " +
                       SecondsToTimeString(LevelPlayManager::Instance->GetAdsData().CurrentInterstitialCooldown));
}

void DebugMenuAdsInterstitialCooldownUpdater::OnClick() {
    LevelPlayManager::Instance->GetAdsData().CurrentInterstitialCooldown = 0;
}

void DebugMenuButtonAddPrice::OnEnable() {
    DebugMenuButton::OnEnable();
    // The view is filled on each enabling, so it follows a reward changed in between.
    if (adaptivePriceView) adaptivePriceView->FillNoIconWithExperience(debugReward);
}

void DebugMenuButtonAddPrice::OnClick() {
    CurrencyControllerMediator::IncreaseBalance(debugReward, Object().Position());
}

void DebugMenuButtonClearSaves::OnClick() {
    GameManager::Instance->ClearAllSaves();
    platform::Device().Quit();
}

// The flag, the counter and the caption change together here. Waking goes through it too, so the
// counter starts hidden with the caption offering to show it.
void DebugMenuButtonFPS::SetFPSEnabled(bool enabled) {
    isFPSEnabled = enabled;
    fpsCounter->SetActive(enabled);
    button->Text().SetText(enabled ? "Hide FPS" : "Show FPS");
}

void FpsCounter::OnEnable() {
    StartRoutine(Count());
}

engine::Routine FpsCounter::Count() {
    for (;;) {
        const auto firstFrame = Time::Frame();
        const double start = Time::UnscaledNow();
        co_await engine::RealSeconds(0.5f);
        // Divides by the time that really passed, since the wait ends on a frame and overshoots:
        // 31 frames in 0.52 seconds give 59.6, shown as 60 FPS. The unscaled clock keeps it right
        // while game time stands.
        const double rate = static_cast<double>(Time::Frame() - firstFrame) / (Time::UnscaledNow() - start);
        Object().Get<engine::Label>().SetText(fmt::format("{:.0f} FPS", rate));
    }
}

void DebugMenuCrossAppAdsButtonHandler::OnClick() {
    if (CrossAppAdsManager::Instance) CrossAppAdsManager::Instance->ShowCurrentAdNow();
}

void DebugMenuShowInterstitial::OnClick() {
    LevelPlayManager::Instance->Interstitial().TryShow({});
}

void DebugMenuShowRateUs::OnClick() {
    if (const auto popup = RateUsManager::Instance->Popup()) popup->Show();
}

void DebugMenuTestAppInstalled::OnClick() {
    // Error severity brings the answer into the in-game log panel, which drops anything milder.
    engine::Log::Error("{0} is installed: {1}", debugPackageName,
                       ApplicationExtensions::IsAppInstalled(debugPackageName) ? "True" : "False");
}
