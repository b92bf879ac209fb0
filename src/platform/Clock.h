// The device's wall clock and time zone. The player can set it, so it may jump either way.
#pragma once

#include <chrono>
#include <cstdint>

namespace platform {

/// Tenths of a microsecond: fine enough for saved dates, and wide enough for the years 1 to 9999.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
/// Both count from 1970.
using UtcTime = std::chrono::sys_time<Ticks>;
using LocalTime = std::chrono::local_time<Ticks>;

class WallClock {
public:
    virtual ~WallClock() = default;

    virtual UtcTime UtcNow() const = 0;
    /// What local time is ahead of UTC at that moment.
    virtual std::chrono::seconds UtcOffset(UtcTime moment) const = 0;

    LocalTime LocalNow() const { return ToLocal(UtcNow()); }
    LocalTime ToLocal(UtcTime moment) const { return LocalTime(moment.time_since_epoch() + UtcOffset(moment)); }

    UtcTime ToUtc(LocalTime time) const {
        // The offset depends on the moment sought, so a first guess finds the right side of a daylight-saving change.
        const UtcTime guess(time.time_since_epoch());
        return guess - UtcOffset(guess - UtcOffset(guess));
    }
};

WallClock& Clock();

}  // namespace platform
