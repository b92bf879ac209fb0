// The app chosen for promotion. It brings the app's video and icon into the data folder, or finds them there from an
// earlier run, and is ready once both are on the device.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "engine/render/Handles.h"
#include "engine/scene/Routine.h"
#include "foundation/Vocabulary.h"
#include "foundation/time/Backoff.h"
#include "services/crossapp/CrossAppAdConfig.h"
#include "services/crossapp/CrossAppAdsData.h"

class CrossAppAd {
public:
    /// Seconds of game time between the first two attempts at a medium; each later wait is twice the one before.
    static constexpr float RetryDelay = 5;
    /// Pixels on a side. The popup shows the icon at most some 330 units wide, which is under 1024 pixels on any screen
    /// up to 2160 pixels wide; a larger picture would only take memory.
    static constexpr int LargestIcon = 1024;

    /// The addresses of media that were refused for what they are (too large, or a picture or clip that does not
    /// decode) are not asked for again; the ad adds those that it refuses. `adData` and `refusedAddresses` must outlive
    /// the ad.
    CrossAppAd(CrossAppAdConfig adConfig, CrossAppAdDataPersistent& adData, std::set<std::string>& refusedAddresses)
        : config(std::move(adConfig)), data(adData), refusedAddresses(refusedAddresses) {}

    const CrossAppAdConfig& Config() const { return config; }
    CrossAppAdDataPersistent& Data() const { return data; }
    bool IsReady() const { return isReady; }
    /// Empty until the video is on the device.
    const std::string& VideoPath() const { return videoPath; }
    /// None until the icon is on the device.
    const engine::SpritePtr& IconSprite() const { return iconSprite; }

    /// The video, then the icon, each tried again less and less often until it comes. An app whose package name gives
    /// no file name, or one of whose media was refused, fetches nothing more and never becomes ready. The ad must
    /// outlive the routine.
    engine::Routine DownloadData();

private:
    /// A video or an icon: what is said of it, and how its file is taken.
    struct Medium {
        std::string_view alreadyDownloaded;
        std::string_view downloadedTo;
        std::string_view downloadFailed;
        /// Gives why the file at the path is not taken, and deletes it then; empty when it is taken.
        std::string (CrossAppAd::*take)(const std::filesystem::path& path);
    };
    static const Medium Video;
    static const Medium Icon;

    /// Takes the file when it is on the device and can be shown, and otherwise downloads it and takes it then.
    engine::Routine DownloadMedium(const Medium& medium, std::string address, std::filesystem::path path);
    /// A clip is taken once it opens and its first picture decodes.
    std::string TakeVideo(const std::filesystem::path& path);
    /// An icon is taken once it decodes, within its largest size.
    std::string TakeIcon(const std::filesystem::path& path);
    /// Says so, once for the medium, and gives the seconds to wait before the next attempt; none when the answer was
    /// refused for what it is.
    std::optional<float> Fail(const Medium& medium, const std::string& address, const std::string& error,
                              bool isRefused, Backoff& retry);

    CrossAppAdConfig config;
    CrossAppAdDataPersistent& data;
    std::set<std::string>& refusedAddresses;
    std::string videoPath;
    engine::SpritePtr iconSprite;
    bool isReady = false;
};
