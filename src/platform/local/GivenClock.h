// The wall clock of a run without a window: it moves with the frames, and wherever a test sets it.
#pragma once

#include "platform/Clock.h"

namespace platform {

class GivenClock : public WallClock {
public:
    GivenClock(UtcTime start, std::chrono::seconds utcOffset) : now(start), utcOffset(utcOffset) {}

    UtcTime UtcNow() const override { return now; }
    std::chrono::seconds UtcOffset(UtcTime /*moment*/) const override { return utcOffset; }

    void Set(UtcTime moment) { now = moment; }
    /// May be negative.
    void Advance(Ticks duration) { now += duration; }
    /// As when the player travels, or changes the device's zone.
    void SetUtcOffset(std::chrono::seconds offset) { utcOffset = offset; }

private:
    UtcTime now;
    std::chrono::seconds utcOffset;
};

}  // namespace platform
