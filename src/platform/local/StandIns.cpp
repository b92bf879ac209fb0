#include "platform/local/StandIns.h"

#include "platform/Platform.h"

namespace platform {

StandIns::StandIns(const PlatformOptions& options, LocalSettings initialSettings, Locale locale)
    : settings(std::move(initialSettings)),
      device(settings.device, options.dataFolder, std::move(locale)),
      clock(options.startTime, options.utcOffset) {}

void StandIns::Update(float seconds) {
    clock.Advance(std::chrono::round<Ticks>(std::chrono::duration<double>(seconds)));
    ads.Update(seconds);
    notifications.Update();
    // Comes last, so that callbacks posted by the updates above are already in the queue.
    queue.Deliver(seconds);
}

std::optional<std::string> StandIns::Route(const std::string& address) {
    if (!device.IsNetworkReachable()) return std::nullopt;
    return server.Route(address, Clock().UtcNow());
}

}  // namespace platform
