// The local stand-ins of one run. Their views show them to the player, and tests script them.
#pragma once

#include "platform/local/CallbackQueue.h"
#include "platform/local/GivenClock.h"
#include "platform/local/LocalAds.h"
#include "platform/local/LocalAnalytics.h"
#include "platform/local/LocalAppStore.h"
#include "platform/local/LocalDevice.h"
#include "platform/local/LocalNotifications.h"
#include "platform/local/LocalSettings.h"
#include "platform/local/LocalSharing.h"
#include "platform/local/MakerServer.h"
#include "platform/local/SystemDialogs.h"
#include "platform/local/VirtualDevices.h"

namespace platform {

struct PlatformOptions;

struct StandIns {
    StandIns(const PlatformOptions& options, LocalSettings initialSettings, Locale locale);
    StandIns(const StandIns&) = delete;

    /// Moves them on by a frame of real time and delivers their callbacks.
    void Update(float seconds);
    /// Where a web request really goes; nowhere while there is no network.
    std::optional<std::string> Route(const std::string& address);

    LocalSettings settings;
    CallbackQueue queue;
    SystemDialogs dialogs{queue};

    LocalDevice device;
    LocalAds ads{settings.ads, queue};
    LocalTypedAnalytics typedAnalytics{settings.analytics, device.DataFolder(), queue};
    LocalTextAnalytics textAnalytics{settings.analytics, device.DataFolder()};
    LocalProgressionAnalytics progressionAnalytics{settings.analytics, device.DataFolder(), queue};
    LocalNotifications notifications{settings.notifications, device.DataFolder(), queue, dialogs};
    LocalShareSheet shareSheet{settings.sharing, dialogs};
    LocalSocialFeed socialFeed{settings.sharing, queue, dialogs};
    LocalAppStore appStore{settings.appStore, queue, dialogs};
    MakerServer server;

    // In use only without a window.
    GivenClock clock;
    VirtualHaptics haptics;
    VirtualClipboard clipboard;
    VirtualBrowser browser;
};

StandIns& Local();

}  // namespace platform
