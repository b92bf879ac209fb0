/*
 * Starts the mediation service on wake and holds back the saved record and the ad loads until it
 * reports success. Load then reads the record, loads the three formats and applies the ads switch.
 * From there the manager drives the interstitial's timers each frame, and changes of the switch
 * are saved and announced through OnAdsChanged. The wrappers keep a reference to this object and
 * read the config and the record through it.
 */
#include "services/ads/LevelPlayManager.h"

#include "engine/Log.h"
#include "platform/Store.h"

void LevelPlayManager::Initialize(Callback onInitialized) {
    Instance = *this;
    banner = std::make_unique<LevelPlayBanner>(*this, config.BannerAdUnitId.Value());
    interstitial = std::make_unique<LevelPlayInterstitial>(*this, config.InterstitialAdUnitId.Value());
    rewarded = std::make_unique<LevelPlayRewarded>(*this, config.RewardedAdUnitId.Value());

    auto& service = platform::Ads();
    // Metadata and debug settings are handed over before Start.
    ApplySetting();
    config.IsTestMode() ? StartTestTools() : service.SetAdapterDebugLogging(false);

    // Both handlers are in place before Start, so that an early answer is not lost.
    service.OnStarted.Add(*this, [this, onInitialized = std::move(onInitialized)] {
        if (!TakeStartReport()) return;
        Load();
        // Must follow Load, which replaces the whole record. It overwrites the saved cooldown, so
        // each run begins with a full one.
        interstitial->StartCooldown();
        if (onInitialized) onInitialized();
    });
    service.OnStartFailed.Add(*this, [this](const platform::AdError& error) {
        if (TakeStartReport()) engine::Log::Error("Initialization error: {0}", error.ToString());
    });
    service.Start(config.AppKey.Value(), config.UniqueUserId);
}

void LevelPlayManager::ApplySetting() {
    platform::Ads().SetMetadata("Facebook_IS_CacheFlag", "IMAGE");
}

void LevelPlayManager::StartTestTools() {
    auto& service = platform::Ads();
    engine::Log::Info("Ad mediation version: {0}", service.Version());
    engine::Log::Info("LevelPlay.ValidateIntegration:");
    service.ValidateIntegration();
    service.SetAdapterDebugLogging(true);
    service.SetMetadata("is_test_suite", "enable");
    service.LaunchTestSuite();
    engine::Log::Info("Ad mediation is starting.");
}

bool LevelPlayManager::TakeStartReport() {
    if (isReady) return false;

    // Set after a failed start as well: it means that an answer came, not that ads can be shown.
    isReady = true;
    platform::Ads().OnStarted.RemoveAll(*this);
    platform::Ads().OnStartFailed.RemoveAll(*this);
    return true;
}

void LevelPlayManager::Load() {
    adsData = platform::Saves().Get<AdsData>(AdsDataKey);
    isLoaded = true;
    MigrateLegacyAreAdsEnabledIfNeeded();

    // The banner has to be loaded before UpdateAds, because its Show does nothing until then. With
    // ads off, UpdateAds destroys it again.
    banner->Load();
    interstitial->Load();
    rewarded->Load();
    UpdateAds();
}

void LevelPlayManager::Save() const {
    if (isLoaded) platform::Saves().Set(AdsDataKey, adsData);
}

void LevelPlayManager::MigrateLegacyAreAdsEnabledIfNeeded() {
    auto& saves = platform::Saves();
    if (!isLoaded || !saves.Has(LegacyAreAdsEnabledKey)) return;

    // While the old key exists, its value wins over the one in the record.
    adsData.AreAdsEnabled = saves.Get(LegacyAreAdsEnabledKey, adsData.AreAdsEnabled);
    // Saved before the old key is deleted, so the player's setting is in storage at every moment.
    // The deletion makes this run only once.
    Save();
    saves.Delete(LegacyAreAdsEnabledKey);
}

void LevelPlayManager::UpdateAds() {
    adsData.AreAdsEnabled ? EnableAds() : DisableAds();
}

void LevelPlayManager::EnableAds() {
    SetAdsEnabled(true);
    banner->Show();
    engine::Log::Info("EnableAds");
}

void LevelPlayManager::DisableAds() {
    SetAdsEnabled(false);
    banner->Hide();
    engine::Log::Info("DisableAds");
}

void LevelPlayManager::SetAdsEnabled(bool areEnabled) {
    // The flag changes before the event, because listeners read it from the record.
    adsData.AreAdsEnabled = areEnabled;
    Save();
    OnAdsChanged.Raise();
}

void LevelPlayManager::OnUpdate() {
    // Counted down first, so an idle ad can appear in the very frame in which the cooldown ends.
    interstitial->UpdateCooldown();
    interstitial->TryShowInterstitialOnIdle();
}

void LevelPlayManager::OnFocusChanged(bool hasFocus) {
    if (hasFocus) return;

    // The cooldown and the display count change without a save of their own; losing focus writes
    // them.
    Save();
    interstitial->ResetIdleTimer();
}

void LevelPlayManager::OnPauseChanged(bool isPaused) {
    platform::Ads().SetPaused(isPaused);
    if (isPaused) interstitial->ResetIdleTimer();
}

void LevelPlayManager::OnDestroy() {
    if (!isReady) return;

    // After a failed start there may be no ad objects, which each Dispose allows for.
    banner->Dispose();
    interstitial->Dispose();
    rewarded->Dispose();
}
