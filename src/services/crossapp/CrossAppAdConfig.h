// One of the maker's apps that the game may promote: a record of the list that the maker's server sends.
#pragma once

#include <cstdint>
#include <string>

#include "engine/data/Fields.h"

struct CrossAppAdConfig {
    bool areCrossAppAdsEnabled = true;
    /// Read from this app's own record only: every N-th interstitial becomes a cross-app ad.
    std::int32_t showCrossAdEachNthInterstitial = 5;
    std::string title;
    std::string description;
    /// The key of the app's counters and of its media files.
    std::string packageName;
    std::string iconURL;
    std::string videoURL;
    std::string googlePlayURL;
    std::string appStoreURL;

    bool AreCrossAppAdsEnabled() const { return areCrossAppAdsEnabled; }
    std::int32_t ShowCrossAdEachNthInterstitial() const { return showCrossAdEachNthInterstitial; }
    const std::string& Title() const { return title; }
    const std::string& Description() const { return description; }
    const std::string& PackageName() const { return packageName; }
    const std::string& IconURL() const { return iconURL; }
    const std::string& VideoURL() const { return videoURL; }
    /// The store page.
    const std::string& AppURL() const { return googlePlayURL; }
    std::string IosUrlScheme() const;

    /// a.b.MyGame gives mygame-icon.jpg. Empty when the package name gives no plain file name.
    std::string IconFileName() const { return MediaFileName("-icon.jpg"); }
    /// a.b.MyGame gives mygame-video.mp4.
    std::string VideoFileName() const { return MediaFileName("-video.mp4"); }

    void Describe(engine::Fields& fields);

private:
    std::string MediaFileName(std::string_view ending) const;
};
