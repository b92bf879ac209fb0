// The ad mediation service. Its events come at the start of a later frame, never from inside a call.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Event.h"

namespace platform {

struct AdInfo {
    std::string adUnitId;
    std::string placementName;

    std::string ToString() const { return "(ad unit \"" + adUnitId + "\", placement \"" + placementName + "\")"; }
};

struct AdError {
    std::string message;

    std::string ToString() const { return message; }
};

struct AdReward {
    std::string name;
    int amount = 0;

    std::string ToString() const { return std::to_string(amount) + " " + name; }
};

/// What the ad objects of all formats share.
class Ad : public engine::Referable {
public:
    virtual void Load() = 0;
    /// Ends the ad's life at the service. The object stays safe to call, and does nothing from then on.
    virtual void Destroy() = 0;

    engine::Event<const AdInfo&> OnLoaded;
    engine::Event<const AdError&> OnLoadFailed;
    engine::Event<const AdInfo&> OnDisplayed;
    engine::Event<const AdInfo&, const AdError&> OnDisplayFailed;
    engine::Event<const AdInfo&> OnClicked;
};

struct BannerOptions {
    enum class Size { Standard };
    enum class Position { BottomCenter };

    Size size = Size::Standard;
    Position position = Position::BottomCenter;
    bool showsOnLoad = false;
    bool respectsSafeArea = false;
};

class BannerAd : public Ad {
public:
    /// May come before the ad has loaded; it then appears when it has.
    virtual void Show() = 0;
    virtual void Hide() = 0;

    engine::Event<const AdInfo&> OnCollapsed;
    engine::Event<const AdInfo&> OnExpanded;
    engine::Event<const AdInfo&> OnLeftApplication;
};

/// An interstitial or a rewarded video. The game has no focus and is paused while one is up.
class FullScreenAd : public Ad {
public:
    virtual bool IsReady() const = 0;
    /// Uses up the loaded ad. Without one, the display fails.
    virtual void Show(const std::string& placementName = {}) = 0;

    engine::Event<const AdInfo&> OnClosed;
    engine::Event<const AdInfo&> OnInfoChanged;
    /// Rewarded videos only; before or after OnClosed.
    engine::Event<const AdInfo&, const AdReward&> OnRewarded;
};

class AdMediation {
public:
    virtual ~AdMediation() = default;

    virtual void Start(const std::string& appKey, const std::string& userId) = 0;
    virtual void SetMetadata(const std::string& key, const std::string& value) = 0;
    virtual void SetPaused(bool isPaused) = 0;
    virtual bool IsPlacementCapped(const std::string& placementName) const = 0;

    virtual std::unique_ptr<BannerAd> CreateBanner(const std::string& adUnitId, const BannerOptions& options) = 0;
    virtual std::unique_ptr<FullScreenAd> CreateInterstitial(const std::string& adUnitId) = 0;
    virtual std::unique_ptr<FullScreenAd> CreateRewarded(const std::string& adUnitId) = 0;

    // Test tools
    virtual std::string Version() const = 0;
    virtual void SetAdapterDebugLogging(bool isOn) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void LaunchTestSuite() = 0;

    engine::Event<> OnStarted;
    engine::Event<const AdError&> OnStartFailed;
};

AdMediation& Ads();

}  // namespace platform
