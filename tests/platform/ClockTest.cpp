/*
 * Checks that the clock reads the time zone afresh on each call: one const clock and one instant
 * meet four TZ values in turn.
 */
#include <cstdlib>
#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "platform/desktop/Peripherals.h"

namespace {

using namespace std::chrono_literals;

/// Sets the process's time zone, and puts the old one back.
class ZoneOfTheMachine {
public:
    ZoneOfTheMachine() {
        if (const char* zone = std::getenv("TZ")) old = zone;
    }
    ~ZoneOfTheMachine() { old ? setenv("TZ", old->c_str(), 1) : unsetenv("TZ"); }

    void Set(const char* zone) { setenv("TZ", zone, 1); }

private:
    std::optional<std::string> old;
};

TEST(ClockTest, TheSystemClockFollowsAChangeOfTimeZoneAtOnce) {
    ZoneOfTheMachine zone;
    const platform::SystemClock clock;
    const auto now = clock.UtcNow();
    // POSIX zone strings count west as positive, so "<+05>-5" lies five hours ahead of UTC.
    for (const auto& [name, offset] : {std::pair{"UTC0", 0h}, {"<+05>-5", 5h}, {"<-03>3", -3h}, {"UTC0", 0h}}) {
        zone.Set(name);
        EXPECT_EQ(clock.UtcOffset(now), offset) << name;
    }
}

}  // namespace
