/*
 * Keeps at most one banner ad object and replaces it instead of reusing it. Load creates the
 * object without displaying it, Show displays it, and Hide destroys it, so the next Show goes
 * through Load again.
 */
#include "services/ads/LevelPlayBanner.h"

#include <fmt/format.h>

void LevelPlayBanner::Load() {
    using Options = platform::BannerOptions;
    const Options options{.size = Options::Size::Standard,
                          .position = Options::Position::BottomCenter,
                          .showsOnLoad = false,
                          .respectsSafeArea = false};
    Dispose();
    bannerAd = platform::Ads().CreateBanner(adUnitId, options);
    // Records that Load has been called, not that an ad has arrived. Dispose leaves it set, which
    // lets Show tell a destroyed banner from one never loaded.
    wasLoaded = true;
    // The handlers are added before the load starts, so that no report is missed.
    SignEvents();
    bannerAd->Load();
}

void LevelPlayBanner::SignEvents() {
    // Each handler below keeps its own copy of this lambda, which therefore outlives the function.
    const auto log = [this](const char* event, const auto& detail) {
        LogInTestMode(fmt::format("LevelPlayBanner: {0} {1}", event, detail.ToString()));
    };
    using platform::AdError, platform::AdInfo;
    bannerAd->OnLoaded.Add(*this, [log](const AdInfo& info) { log("Loaded", info); });
    bannerAd->OnLoadFailed.Add(*this, [log](const AdError& error) { log("Load failed", error); });
    bannerAd->OnDisplayed.Add(*this, [log](const AdInfo& info) { log("Displayed", info); });
    bannerAd->OnDisplayFailed.Add(*this, [log](const AdInfo&, const AdError& error) { log("Display failed", error); });
    bannerAd->OnClicked.Add(*this, [log](const AdInfo& info) { log("Clicked", info); });
    bannerAd->OnCollapsed.Add(*this, [log](const AdInfo& info) { log("Collapsed", info); });
    bannerAd->OnLeftApplication.Add(*this, [log](const AdInfo& info) { log("Left application", info); });
    bannerAd->OnExpanded.Add(*this, [log](const AdInfo& info) { log("Expanded", info); });
}

void LevelPlayBanner::Show() {
    if (!wasLoaded) return;

    if (!bannerAd) Load();
    bannerAd->Show();
}

void LevelPlayBanner::Hide() {
    if (bannerAd) bannerAd->Hide();
    Dispose();
}

void LevelPlayBanner::Dispose() {
    if (bannerAd) bannerAd->Destroy();
    bannerAd.reset();
}
