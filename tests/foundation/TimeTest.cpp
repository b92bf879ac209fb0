#include "engine/canvas/Label.h"
#include "foundation/Utilities.h"
#include "foundation/time/TimerRealtime.h"
#include "foundation/time/TimerView.h"
#include "platform/desktop/Peripherals.h"
#include "platform/local/StandIns.h"
#include "support/GameTest.h"

namespace {

using namespace std::chrono_literals;
using namespace DateTimeExtensions;

TEST(DurationTextTest, ClockForms) {
    // Fractions are cut, not rounded, so 59.9 still reads 59. Hours appear from 3600 seconds and
    // do not wrap into days: 90061 seconds are 25 hours, 1 minute and 1 second.
    const std::pair<float, std::string> real[] = {{0, "00:00"},       {59.9f, "00:59"},    {3599.99f, "59:59"},
                                                  {3600, "01:00:00"}, {90061, "25:01:01"}, {36e6f, "10000:00:00"},
                                                  {NAN, "00:00"}};
    for (const auto& [seconds, text] : real) EXPECT_EQ(SecondsToTimeString(seconds), text);

    // With negative input each part that is not zero carries its own sign: -3599 is -59 minutes
    // and -59 seconds.
    const std::pair<int, std::string> whole[] = {
        {3599, "59:59"}, {-5, "00:-05"}, {-3599, "-59:-59"}, {-3600, "-01:00:00"}};
    for (const auto& [seconds, text] : whole) EXPECT_EQ(Utilities::SecondsIntToTimeString(seconds), text);
}

TEST(SystemClockTest, FollowsAChangeOfTheMachinesTimeZoneAtOnce) {
    const platform::SystemClock clock;
    const auto now = clock.UtcNow();
    // In a POSIX zone text the number is what must be added to local time to reach UTC, so "-5"
    // means five hours ahead. The list ends where it began, to show that a change back is noticed
    // too.
    for (const auto& [zone, offset] : {std::pair{"UTC0", 0h}, {"<+05>-5", 5h}, {"<-03>3", -3h}, {"UTC0", 0h}}) {
        setenv("TZ", zone, 1);
        EXPECT_EQ(clock.UtcOffset(now), offset) << zone;
    }
    // The variable holds for the whole process; the last zone must not reach tests that run later.
    unsetenv("TZ");
}

class DateTimeTest : public GameTest {
protected:
    DateTimeTest() {
        // Set before the start, so that the game comes up with it. The half hour shows up code
        // that counts in whole hours.
        options.utcOffset = -(3h + 30min);
        Start();
    }

    void ServeDate(const std::string& date, int status = 200) {
        Game().GetStandIns().server.Serve("/", {.status = status, .headers = {{"Date", date}}});
    }

    template <class T>
    T Await(std::future<T> answer) {
        // A wait of zero only asks whether the answer is there, without blocking the thread
        // between checks. On a timeout the helper throws, because it has a value to return and
        // cannot use a fatal assertion. An exception stored in the future comes out of the final
        // get.
        if (!WaitUntil([&] { return answer.wait_for(0s) == std::future_status::ready; })) {
            throw std::runtime_error("No answer came");
        }
        return answer.get();
    }
};

TEST_F(DateTimeTest, InvariantTextKeepsTheInstantAndTheKind) {
    // Text with Z stays UTC, text without a zone stays without one, and an offset is turned into
    // local time: 02:00 at +02:00 is midnight UTC, which is 20:30 the day before at -03:30. An
    // instant before the first representable one is held at the first.
    const std::pair<std::string, std::string> cases[] = {
        {"", "0001-01-01T00:00:00.0000000"},
        {"2024-02-29T23:59:59.1234567Z", "2024-02-29T23:59:59.1234567Z"},
        {"1969-12-31T10:00:00.5", "1969-12-31T10:00:00.5000000"},
        {"2025-01-01T02:00:00+02:00", "2024-12-31T20:30:00.0000000-03:30"},
        {"0001-01-01T00:00:00+14:00", "0001-01-01T00:00:00.0000000-03:30"},
    };
    for (const auto& [text, written] : cases) {
        EXPECT_EQ(InvariantStringFromDateTime(DateTimeFromInvariantString(text)), written);
    }
    // Among these are a leap day in a common year, an hour of 24, text after the zone and a date
    // without a time.
    for (const auto* text :
         {"soon", "2025-02-29T00:00:00", "2025-01-01T24:00:00", "2025-01-01T00:00:00Zx", "2025-01-01T"}) {
        EXPECT_THROW(DateTimeFromInvariantString(text), engine::DataError) << text;
    }
}

TEST_F(DateTimeTest, NetworkTimeIsTheServersDateInLocalTime) {
    ServeDate("Sun, 06 Nov 1994 08:49:37 GMT");
    // The blocking and awaited forms must agree: 08:49:37 UTC less three and a half hours is
    // 05:19:37.
    const DateTime answers[] = {GetDateTimeFromGoogle(), TryToGetDateTimeFromGoogle().value(),
                                Utilities::TryToGetDateTimeFromGoogle().value(), Await(GetDateTimeFromGoogleAsync()),
                                Await(TryToGetDateTimeFromGoogleAsync()).value()};
    for (const auto& answer : answers) EXPECT_EQ(answer.ToString(), "1994-11-06T05:19:37.0000000-03:30");
    EXPECT_TRUE(log.WasLogged("QRV - TryToGetDateTimeFromGoogle, data got"));
}

TEST_F(DateTimeTest, AFailedRequestFallsBack) {
    // The answer carries a readable date, but its status rules it out, and the device's time is
    // given instead.
    ServeDate("Sun, 06 Nov 1994 08:49:37 GMT", 503);
    EXPECT_EQ(GetDateTimeFromGoogle(), DateTime::Now());
    // Time passes while the answer is awaited, so only the day is compared.
    EXPECT_EQ(Await(GetDateTimeFromGoogleAsync()).Date(), DateTime::Now().Date());

    Game().GetStandIns().server.SetRefusing(true);
    EXPECT_FALSE(Await(TryToGetDateTimeFromGoogleAsync()));
    EXPECT_FALSE(Utilities::TryToGetDateTimeFromGoogle());
    EXPECT_TRUE(log.WasLogged("QRV - TryToGetDateTimeFromGoogle, data failed"));
}

// An unreadable date is an error even for the forms that otherwise give an empty result on
// failure. Besides an empty header, the list has a numeric zone in place of GMT and a weekday that
// does not fit the date.
TEST_F(DateTimeTest, ABadDateHeaderReachesTheCaller) {
    for (const auto* date : {"", "Sun, 06 Nov 1994 08:49:37 +0000", "Mon, 06 Nov 1994 08:49:37 GMT"}) {
        ServeDate(date);
        EXPECT_THROW(GetDateTimeFromGoogle(), engine::DataError) << date;
        EXPECT_THROW(Await(TryToGetDateTimeFromGoogleAsync()), engine::DataError) << date;
    }
}

class TimerRealtimeTest : public GameTest {
protected:
    /// With a view, and listeners from before it wakes.
    TimerRealtime& AddTimer(int id = 900) {
        auto& object = Game().GetScene().Root().AddRect("Timer");
        // Kept inactive while the id, the view and the listener are set, because a timer that ran
        // out while the game was closed reports it on waking.
        object.SetActive(false);
        auto& timer = object.Add<TimerRealtime>();
        timer.id = id;
        timer.timerViews = {object.Add<TimerView>()};
        timer.timerViews[0]->timeTextField = label = object.Add<engine::Label>();
        timer.OnFinished.Add(timer, [this] { ++finishes; });
        object.SetActive(true);
        return timer;
    }

    // Belongs to the timer added last.
    Ref<engine::Label> label;
    int finishes = 0;
};

TEST_F(TimerRealtimeTest, KeepsCountingWhileTheGameIsClosed) {
    Start();
    AddTimer().StartCountdownHours(1);
    EXPECT_EQ(label->Text(), "01:00:00");

    Restart(1800);
    // Another id has a countdown of its own. This timer must be added before the one below, since
    // each new one takes over the label that is read next.
    EXPECT_FALSE(AddTimer(901).IsActive());
    EXPECT_FALSE(AddTimer().IsCountdownCompleted());
    EXPECT_THAT(label->Text(), testing::StartsWith("29:5"));
    EXPECT_EQ(finishes, 0);

    // A finished countdown is kept, so it is reported once more after each further restart.
    for (const int expected : {1, 2}) {
        Restart(1800);
        EXPECT_TRUE(AddTimer().IsCountdownCompleted());
        EXPECT_EQ(label->Text(), "00:00");
        EXPECT_EQ(finishes, expected);
    }
}

TEST_F(TimerRealtimeTest, FollowsTheDevicesClockEitherWayAndFinishesOnce) {
    Start();
    auto& timer = AddTimer();
    timer.StartCountdownSeconds(60);
    // A start with no time must leave the running countdown alone: after the clock goes back an
    // hour, 60 + 3600 seconds remain.
    timer.StartCountdownSeconds(0);
    Time::SetScale(0);
    Game().Clock().Advance(-1h);
    Step();
    EXPECT_NEAR(timer.CurrentRemainingTimeSeconds(), 3660, 0.1f);

    const engine::Heard ticks(timer.OnTick);
    // Two hours forward is one hour past the start, well beyond the 60 seconds. Three frames
    // follow, but only the first may tick and finish.
    Game().Clock().Advance(2h);
    Step(3);
    EXPECT_FALSE(timer.IsActive());
    EXPECT_EQ(ticks.Count(), 1);
    EXPECT_EQ(finishes, 1);
}

TEST_F(TimerRealtimeTest, AnUnreadableStartCountsAsLongAgo) {
    // The saved hour is valid, but without a readable start it counts as used up, and the timer
    // finishes on waking.
    Preset("TimerRealtime900.Duration", "3600");
    Preset("TimerRealtime900.StartTimeUtc", R"("yesterday")");
    Start();
    EXPECT_FALSE(AddTimer().IsActive());
    EXPECT_EQ(finishes, 1);
}

}  // namespace
