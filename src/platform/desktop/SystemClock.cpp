// The clock stands apart from the other peripherals, so that reading it needs no window library.
#include <ctime>

#include "platform/desktop/Peripherals.h"

namespace platform {

UtcTime SystemClock::UtcNow() const {
    return std::chrono::floor<Ticks>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemClock::UtcOffset(UtcTime moment) const {
    const std::time_t time = std::chrono::floor<std::chrono::seconds>(moment).time_since_epoch().count();
    // The zone may have changed since the last call, and localtime_r looks it up only once.
    tzset();
    std::tm local{};
    return std::chrono::seconds(localtime_r(&time, &local) ? local.tm_gmtoff : 0);
}

}  // namespace platform
