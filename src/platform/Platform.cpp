/*
 * Builds the services, drives them each frame, and gives the rest of the program access to them
 * through free functions. Those functions reach the current Platform through Running(), so one
 * must exist before they are called; CurrentLocale alone checks for that. Clock, haptics,
 * clipboard and browser depend on whether there is a window, while the others have one source.
 * Update moves web requests on before the local services, and the two commit methods treat both
 * stores alike.
 */
#include "platform/Platform.h"

#include "engine/data/Config.h"
#include "platform/desktop/CurlClient.h"
#include "platform/desktop/FolderLock.h"
#include "platform/desktop/Peripherals.h"
#include "platform/desktop/SqliteStore.h"
#include "platform/local/StandIns.h"

namespace platform {
namespace {

// Both stores get the same level: a run with a window asks for protection against power loss, one
// without only against a crash.
SqliteStore::Durability DurabilityFor(const PlatformOptions& options) {
    return options.isWindowless ? SqliteStore::Durability::Crash : SqliteStore::Durability::PowerLoss;
}

}  // namespace

struct Platform::Services {
    // Without a window the default Locale is used instead of the system's, so number formats there
    // do not depend on the machine.
    Services(const PlatformOptions& options, LocalSettings settings)
        : lock(options.dataFolder),
          saves(options.dataFolder / "save.db", DurabilityFor(options)),
          preferences(options.dataFolder / "preferences.db", DurabilityFor(options)),
          desktop(options.isWindowless ? nullptr : std::make_unique<Peripherals>()),
          local(options, std::move(settings), desktop ? SystemLocale() : Locale{}),
          http(local.settings.http, [this](const std::string& address) { return local.Route(address); }) {}

    // The order of these members matters. They are built from top to bottom and destroyed in
    // reverse, so the folder lock is taken before the stores open and released after they close.
    FolderLock lock;
    SqliteStore saves;
    SqliteStore preferences;
    /// None without a window.
    std::unique_ptr<Peripherals> desktop;
    // Must stay after `desktop`, which its initializer tests, and before `http`, which takes its
    // settings and calls its Route for addresses.
    StandIns local;
    CurlClient http;
};

Platform::Platform(const PlatformOptions& options, const engine::Config& config)
    : services(std::make_unique<Services>(options, config.Load<LocalSettings>("LocalServices"))) {}

Platform::~Platform() = default;

void Platform::Update(float seconds) {
    // The setting counts only without a window; a run with one always polls.
    if (!services->desktop && services->local.settings.http.settlesBetweenFrames) {
        services->http.Settle();
    } else {
        services->http.Poll();
    }
    services->local.Update(seconds);
}

void Platform::Commit() {
    services->saves.Commit();
    services->preferences.Commit();
}

void Platform::CommitNow() {
    services->saves.CommitNow();
    services->preferences.CommitNow();
}

namespace {

Platform::Services& Running() {
    return Platform::Current().GetServices();
}

/// The real device where there is a window, and its stand-in where there is none.
template <class Interface, class Real>
Interface& Choose(Real Peripherals::*real, Interface& standIn) {
    auto* desktop = Running().desktop.get();
    return desktop ? desktop->*real : standIn;
}

}  // namespace

const Locale& CurrentLocale() {
    // Static, so the returned reference stays valid after the call. Exists() is asked first
    // because Device() needs a current Platform.
    static const Locale standard;
    return Platform::Exists() ? Device().GetLocale() : standard;
}

// clang-format off
StandIns& Local() { return Running().local; }
Store& Saves() { return Running().saves; }
Store& Preferences() { return Running().preferences; }
HttpClient& Http() { return Running().http; }

WallClock& Clock() { return Choose<WallClock>(&Peripherals::clock, Local().clock); }
HapticMotor& Haptics() { return Choose<HapticMotor>(&Peripherals::haptics, Local().haptics); }
TextClipboard& Clipboard() { return Choose<TextClipboard>(&Peripherals::clipboard, Local().clipboard); }
WebBrowser& Browser() { return Choose<WebBrowser>(&Peripherals::browser, Local().browser); }

// From here on the local service answers whether or not there is a window.
HostDevice& Device() { return Local().device; }
AdMediation& Ads() { return Local().ads; }
TypedAnalyticsService& TypedAnalytics() { return Local().typedAnalytics; }
TextAnalyticsService& TextAnalytics() { return Local().textAnalytics; }
ProgressionAnalyticsService& ProgressionAnalytics() { return Local().progressionAnalytics; }
NotificationService& Notifications() { return Local().notifications; }
ShareSheetService& ShareSheet() { return Local().shareSheet; }
SocialFeedService& SocialFeed() { return Local().socialFeed; }
AppStoreService& AppStore() { return Local().appStore; }
// clang-format on

}  // namespace platform
