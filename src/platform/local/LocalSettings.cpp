/*
 * Ties every local setting to its key in the settings file and checks the numbers that have
 * limits. LocalSettings::Describe is the entry: it hands each section to that section's own
 * Describe, which binds a field first and then checks the value just bound. Enumerations are
 * spelled as the names listed in the NamesOf overloads.
 */
#include "platform/local/LocalSettings.h"

#include "engine/data/Fields.h"

namespace platform {

using TrackingAnswer = ProgressionAnalyticsService::TrackingAnswer;

// The unnamed parameter only selects the overload by its type. An enumerator added to the type
// needs a name here too.
static engine::EnumNames<OperatingSystem> NamesOf(OperatingSystem) {
    using enum OperatingSystem;
    return {{Desktop, "Desktop"}, {Android, "Android"}, {IPhone, "IPhone"}};
}

static engine::EnumNames<TrackingAnswer> NamesOf(TrackingAnswer) {
    using enum TrackingAnswer;
    return {
        {NotDetermined, "NotDetermined"}, {Restricted, "Restricted"}, {Denied, "Denied"}, {Authorized, "Authorized"}};
}

static engine::EnumNames<Permission> NamesOf(Permission) {
    return {{Permission::Granted, "Granted"}, {Permission::Denied, "Denied"}};
}

// The check must follow the binding, as it looks at the value that was read. 0 is refused, 0.5 and
// 3600 pass, and a NaN fails because it compares as false.
static void DescribeDuration(engine::Fields& fields, std::string_view key, float& seconds) {
    constexpr float Hour = 3600;
    fields(key, seconds);
    fields.Require(seconds > 0 && seconds <= Hour, key, "must be above 0 and at most 3600");
}

void DeviceSettings::Describe(engine::Fields& fields) {
    fields("model", model);
    fields("system", system);
    fields("isNetworkReachable", isNetworkReachable);
    fields("installedPackages", installedPackages);
}

void HttpSettings::Describe(engine::Fields& fields) {
    DescribeDuration(fields, "timeoutSeconds", timeoutSeconds);
    fields("lowSpeedBytesPerSecond", lowSpeedBytesPerSecond);
    fields.Require(lowSpeedBytesPerSecond > 0, "lowSpeedBytesPerSecond", "must be above 0");
    fields("lowSpeedSeconds", lowSpeedSeconds);
    // A whole number cannot be passed to DescribeDuration, which takes a float by reference, so
    // the same limits are repeated here.
    fields.Require(lowSpeedSeconds > 0 && lowSpeedSeconds <= 3600, "lowSpeedSeconds",
                   "must be above 0 and at most 3600");
    // An int holds the size, so the limit stays below 2 GiB; the default of 32 << 20 is 33554432
    // bytes.
    fields("maxDownloadBytes", maxDownloadBytes);
    fields.Require(maxDownloadBytes > 0, "maxDownloadBytes", "must be above 0");
    fields("settlesBetweenFrames", settlesBetweenFrames);
}

void AdSettings::Describe(engine::Fields& fields) {
    fields("startFails", startFails);
    fields("startHangs", startHangs);
    fields("hasFill", hasFill);
    fields("displayFails", displayFails);
    fields("closesBeforeReward", closesBeforeReward);
    fields("cappedPlacements", cappedPlacements);
    // Only the two durations are checked; the flags above may be combined freely.
    DescribeDuration(fields, "rewardedSeconds", rewardedSeconds);
    DescribeDuration(fields, "interstitialSeconds", interstitialSeconds);
}

void AnalyticsSettings::Describe(engine::Fields& fields) {
    fields("startHangs", startHangs);
    fields("trackingAnswer", trackingAnswer);
    // The default, 512 * 1024, is 524288 bytes.
    fields("maxLogBytes", maxLogBytes);
    fields.Require(maxLogBytes > 0, "maxLogBytes", "must be above 0");
}

void SharingSettings::Describe(engine::Fields& fields) {
    fields("feedStartsInitialized", feedStartsInitialized);
    fields("feedStartFails", feedStartFails);
    fields("feedShareFails", feedShareFails);
    fields("isSheetResultUnknown", isSheetResultUnknown);
}

void NotificationSettings::Describe(engine::Fields& fields) {
    // It may stay without a value, and LocalNotifications then turns to the saved answer or asks
    // the player.
    fields("permission", permission);
}

void AppStoreSettings::Describe(engine::Fields& fields) {
    fields("reviewRequestFails", reviewRequestFails);
    fields("reviewLaunchFails", reviewLaunchFails);
    fields("updateCheckFails", updateCheckFails);
    fields("isUpdateAvailable", isUpdateAvailable);
    fields("isFlexibleUpdateAllowed", isFlexibleUpdateAllowed);
    fields("downloadFails", downloadFails);
    fields("installFails", installFails);
    DescribeDuration(fields, "downloadSeconds", downloadSeconds);
}

// A new section needs a line here as well as its own Describe, or the file cannot reach it.
void LocalSettings::Describe(engine::Fields& fields) {
    fields("device", device);
    fields("http", http);
    fields("ads", ads);
    fields("analytics", analytics);
    fields("sharing", sharing);
    fields("notifications", notifications);
    fields("appStore", appStore);
}

}  // namespace platform
