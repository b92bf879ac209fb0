// The stand-in for ad mediation: a banner strip, and a full-screen card with a countdown.
#pragma once

#include <map>
#include <optional>

#include "platform/Ads.h"

namespace platform {

class CallbackQueue;
struct AdSettings;

/// The full-screen ad that is up.
struct AdCard {
    engine::Ref<FullScreenAd> ad;
    AdInfo info;
    bool isRewarded = false;
    float duration = 0;
    /// Real time.
    float secondsLeft = 0;

    bool IsWatched() const { return secondsLeft <= 0; }
    /// A rewarded video can be left early, and then pays nothing.
    bool CanClose() const { return isRewarded || IsWatched(); }
};

class LocalAds : public AdMediation {
public:
    LocalAds(const AdSettings& settings, CallbackQueue& queue) : settings(settings), queue(queue) {}

    void Start(const std::string& appKey, const std::string& userId) override;
    void SetMetadata(const std::string& key, const std::string& value) override { told.metadata[key] = value; }
    void SetPaused(bool isPaused) override { told.isPaused = isPaused; }
    bool IsPlacementCapped(const std::string& placementName) const override;

    std::unique_ptr<BannerAd> CreateBanner(const std::string& adUnitId, const BannerOptions& options) override;
    std::unique_ptr<FullScreenAd> CreateInterstitial(const std::string& adUnitId) override;
    std::unique_ptr<FullScreenAd> CreateRewarded(const std::string& adUnitId) override;

    std::string Version() const override { return "local " BRIMO_VERSION; }
    void SetAdapterDebugLogging(bool isOn) override { told.isAdapterDebugOn = isOn; }
    void ValidateIntegration() override;
    void LaunchTestSuite() override;

    void Update(float seconds);

    // What the player sees and does

    bool IsBannerShown() const;
    const std::optional<AdCard>& Card() const { return card; }
    /// Does nothing while the card cannot be closed.
    void CloseCard();
    /// Skips the countdown and closes the card.
    void WatchCardToEnd();
    void ClickCard();

    /// What the game has told the service.
    struct {
        std::string appKey;
        std::string userId;
        std::map<std::string, std::string> metadata;
        bool isPaused = false;
        bool isAdapterDebugOn = false;
        bool isTestSuiteLaunched = false;
        int loadCount = 0;
        int cardCount = 0;
    } told;

private:
    template <class Format>
    class Loadable;
    class Banner;
    class FullScreen;

    const AdSettings& settings;
    CallbackQueue& queue;
    bool isStarted = false;
    engine::Ref<Banner> banner;
    std::optional<AdCard> card;
};

}  // namespace platform
