// How the stand-ins behave: config/LocalServices.json. They read it as they go, so a test may change it mid-run.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Analytics.h"
#include "platform/Device.h"
#include "platform/Notifications.h"

namespace engine {
class Fields;
}

namespace platform {

struct DeviceSettings {
    std::string model = "Desktop";
    OperatingSystem system = OperatingSystem::Desktop;
    /// While off, every web request fails.
    bool isNetworkReachable = true;
    std::vector<std::string> installedPackages;

    void Describe(engine::Fields& fields);
};

struct HttpSettings {
    /// A request fails when connecting takes this long, or the server then stays silent for as long.
    float timeoutSeconds = 10;
    /// A request also fails when its answer comes slower than this for `lowSpeedSeconds` on end, as one a byte at a
    /// time would keep it open for hours.
    int lowSpeedBytesPerSecond = 1024;
    int lowSpeedSeconds = 30;
    /// A download that would be larger fails as soon as it is known to, and leaves nothing behind.
    int maxDownloadBytes = 32 << 20;
    /// Without a window, requests finish before the next frame. A test of a stalled request turns this off.
    bool settlesBetweenFrames = true;

    void Describe(engine::Fields& fields);
};

struct AdSettings {
    bool startFails = false;
    /// The start is never answered.
    bool startHangs = false;
    bool hasFill = true;
    bool displayFails = false;
    bool closesBeforeReward = false;
    std::vector<std::string> cappedPlacements;
    float rewardedSeconds = 3;
    float interstitialSeconds = 2;

    void Describe(engine::Fields& fields);
};

struct AnalyticsSettings {
    /// The typed service never reports its start.
    bool startHangs = false;
    ProgressionAnalyticsService::TrackingAnswer trackingAnswer = ProgressionAnalyticsService::TrackingAnswer::Denied;
    /// A log never grows past this size: the line that would take it further replaces the log before it.
    int maxLogBytes = 512 * 1024;

    void Describe(engine::Fields& fields);
};

struct SharingSettings {
    bool feedStartsInitialized = false;
    bool feedStartFails = false;
    bool feedShareFails = false;
    /// Some phones do not tell what the player did with the sheet.
    bool isSheetResultUnknown = false;

    void Describe(engine::Fields& fields);
};

struct NotificationSettings {
    /// The answer to a permission request; without one the player is asked.
    std::optional<Permission> permission;

    void Describe(engine::Fields& fields);
};

struct AppStoreSettings {
    bool reviewRequestFails = false;
    bool reviewLaunchFails = false;
    bool updateCheckFails = false;
    bool isUpdateAvailable = false;
    bool isFlexibleUpdateAllowed = true;
    bool downloadFails = false;
    bool installFails = false;
    float downloadSeconds = 2;

    void Describe(engine::Fields& fields);
};

struct LocalSettings {
    DeviceSettings device;
    HttpSettings http;
    AdSettings ads;
    AnalyticsSettings analytics;
    SharingSettings sharing;
    NotificationSettings notifications;
    AppStoreSettings appStore;

    void Describe(engine::Fields& fields);
};

}  // namespace platform
