/*
 * Plays out the life of ads as the settings dictate, raising every event through the callback
 * queue and so never inside the call that caused it. Loads succeed only once the answer to Start
 * has been delivered. Showing a full-screen ad puts a card in the service, Update counts it down,
 * and closing it goes back to the ad, which reports the reward and the close.
 */
#include "platform/local/LocalAds.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "platform/local/CallbackQueue.h"
#include "platform/local/LocalSettings.h"

namespace platform {

// What banners and full-screen ads share: loading, and answers that stop when the ad is destroyed.
// It refers to the service without owning it, so the service must outlive its use.
template <class Format>
class LocalAds::Loadable : public Format {
public:
    Loadable(LocalAds& service, const std::string& adUnitId) : service(service), info{adUnitId} {}

    void Load() override {
        if (isDestroyed) return;

        ++service.told.loadCount;
        // The outcome is settled on delivery, not here. Start and then Load in one frame therefore
        // works, as the queue runs Start's answer first. A failed reload also takes away an ad
        // loaded earlier.
        Later([this] {
            isLoaded = service.isStarted && service.settings.hasFill;
            if (!isLoaded) return this->OnLoadFailed.Raise({service.isStarted ? "No fill" : "Not started"});
            this->OnLoaded.Raise(info);
        });
    }

    void Destroy() override {
        isDestroyed = true;
        isLoaded = false;
    }

    /// In the next frame, unless the ad is gone by then.
    void Later(std::function<void()> action) {
        // Actions capture a bare this, so self has to be tested before one runs.
        service.queue.Post([self = engine::Ref(*this), action = std::move(action)] {
            if (self && !self->isDestroyed) action();
        });
    }

protected:
    LocalAds& service;
    AdInfo info;
    bool isLoaded = false;
    bool isDestroyed = false;
};

class LocalAds::Banner : public Loadable<BannerAd> {
public:
    Banner(LocalAds& service, const std::string& adUnitId, bool isWanted)
        : Loadable(service, adUnitId), isWanted(isWanted) {}

    void Load() override {
        Loadable::Load();
        // Posted after the load's own answer, so isLoaded is settled by the time this check runs.
        ReportDisplay();
    }

    void Show() override {
        isWanted = true;
        ReportDisplay();
    }

    // Forgetting the report lets the next Show raise OnDisplayed again.
    void Hide() override { isWanted = isReported = false; }
    bool IsShown() const { return isLoaded && isWanted; }

private:
    void ReportDisplay() {
        // Load and Show each post this check; when both come in one frame, isReported lets only
        // the first raise the event.
        Later([this] {
            if (IsShown() && !std::exchange(isReported, true)) OnDisplayed.Raise(info);
        });
    }

    bool isWanted;
    bool isReported = false;
};

class LocalAds::FullScreen : public Loadable<FullScreenAd> {
public:
    FullScreen(LocalAds& service, const std::string& adUnitId, bool isRewarded)
        : Loadable(service, adUnitId), isRewarded(isRewarded) {}

    bool IsReady() const override { return isLoaded; }

    void Show(const std::string& placementName) override {
        const AdInfo shown{info.adUnitId, placementName};
        // Asked before isLoaded is cleared, or it would find no ad each time. A load is good for
        // one Show, even one that fails.
        const auto obstacle = Obstacle(placementName);
        isLoaded = false;
        if (obstacle) return Later([this, shown, error = *obstacle] { OnDisplayFailed.Raise(shown, error); });

        const float duration = isRewarded ? service.settings.rewardedSeconds : service.settings.interstitialSeconds;
        service.card = AdCard{*this, shown, isRewarded, duration, duration};
        ++service.told.cardCount;
        Later([this, shown] { OnDisplayed.Raise(shown); });
    }

    // The reward normally comes just before the close, in the same delivery. With
    // closesBeforeReward it is posted from inside a delivered callback, so it comes one delivery
    // after OnClosed.
    void ReportClose(const AdInfo& shown, bool pays) {
        const auto reward = [this, shown] { OnRewarded.Raise(shown, {"reward", 1}); };
        const bool paysLate = service.settings.closesBeforeReward;
        if (pays && !paysLate) Later(reward);
        Later([this, shown] { OnClosed.Raise(shown); });
        if (pays && paysLate) Later([this, reward] { Later(reward); });
    }

private:
    std::optional<AdError> Obstacle(const std::string& placementName) const {
        // The first obstacle that applies is the one reported, so the order of these checks
        // matters.
        if (!isLoaded) return AdError{"No ad is loaded"};
        if (service.card) return AdError{"Another ad is showing"};
        if (service.IsPlacementCapped(placementName)) return AdError{"The placement is capped"};
        if (service.settings.displayFails) return AdError{"The ad could not be displayed"};
        return std::nullopt;
    }

    bool isRewarded;
};

void LocalAds::Start(const std::string& appKey, const std::string& userId) {
    told.appKey = appKey;
    told.userId = userId;
    queue.Post([this] {
        // A hanging start raises neither event, and loads go on failing with "Not started".
        if (settings.startHangs) return;
        if (settings.startFails) return OnStartFailed.Raise({"The service could not start"});
        isStarted = true;
        OnStarted.Raise();
    });
}

bool LocalAds::IsPlacementCapped(const std::string& placementName) const {
    return std::ranges::count(settings.cappedPlacements, placementName) > 0;
}

std::unique_ptr<BannerAd> LocalAds::CreateBanner(const std::string& adUnitId, const BannerOptions& options) {
    auto created = std::make_unique<Banner>(*this, adUnitId, options.showsOnLoad);
    // The caller owns the banner; the service only refers to the latest one, for IsBannerShown.
    banner = *created;
    return created;
}

std::unique_ptr<FullScreenAd> LocalAds::CreateInterstitial(const std::string& adUnitId) {
    return std::make_unique<FullScreen>(*this, adUnitId, false);
}

std::unique_ptr<FullScreenAd> LocalAds::CreateRewarded(const std::string& adUnitId) {
    return std::make_unique<FullScreen>(*this, adUnitId, true);
}

void LocalAds::ValidateIntegration() {
    engine::Log::Info("Local ads: there are no adapters to validate");
}

void LocalAds::LaunchTestSuite() {
    told.isTestSuiteLaunched = true;
    engine::Log::Info("Local ads: outcomes to try are set in LocalServices.json");
}

void LocalAds::Update(float seconds) {
    if (card) card->secondsLeft = std::max(0.0f, card->secondsLeft - seconds);
}

bool LocalAds::IsBannerShown() const {
    return banner && banner->IsShown();
}

void LocalAds::CloseCard() {
    if (!card || !card->CanClose()) return;

    // A rewarded card closed with 3 seconds left pays nothing, and at 0 it pays. If the ad is
    // gone, the card closes without events. The callbacks copy the info, so the card can be
    // cleared straight after.
    if (const auto ad = card->ad.As<FullScreen>()) ad->ReportClose(card->info, card->isRewarded && card->IsWatched());
    card.reset();
}

void LocalAds::WatchCardToEnd() {
    // At zero either kind of card can close, and a rewarded one pays.
    if (card) card->secondsLeft = 0;
    CloseCard();
}

void LocalAds::ClickCard() {
    if (!card) return;
    // The info is copied, so the click is still reported if the card closes before the next
    // delivery.
    if (const auto ad = card->ad.As<FullScreen>()) ad->Later([ad, info = card->info] { ad->OnClicked.Raise(info); });
}

}  // namespace platform
