// The banner at the bottom of the screen.
#pragma once

#include <memory>

#include "platform/Ads.h"
#include "services/ads/LevelPlayAd.h"

class LevelPlayBanner : public LevelPlayAd {
public:
    using LevelPlayAd::LevelPlayAd;

    void Load() override;
    void Dispose() override;
    /// After Hide it loads a new banner. Before the first Load it does nothing.
    void Show();
    /// Also destroys the ad object.
    void Hide() override;

private:
    void SignEvents();

    std::unique_ptr<platform::BannerAd> bannerAd;
    bool wasLoaded = false;
};
