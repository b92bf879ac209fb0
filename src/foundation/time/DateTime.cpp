/*
 * Reads and writes dates as text, and converts readings between UTC and the device's local time.
 * Both parsers drive a DateReader that uses up its text from the left, so the order of their calls
 * is the format itself and the first mismatch throws. The private constructor keeps readings
 * within the calendar, and the kind decides which conversion a reading needs.
 */
#include "foundation/time/DateTime.h"

#include <algorithm>
#include <array>
#include <span>

#include <fmt/format.h>

using namespace std::chrono;
using platform::Ticks;

namespace {

// Starts at Sunday because the index is used as a std::chrono::weekday, where Sunday is 0.
constexpr std::array<std::string_view, 7> WeekdayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> MonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

/// Takes a date's text apart from left to right, and throws at the first thing out of place.
class DateReader {
public:
    explicit DateReader(std::string_view text) : text(text), rest(text) {}

    void Require(bool holds) const {
        // Quotes at most 40 characters, so a long text does not fill the message.
        if (!holds) throw engine::DataError(fmt::format("\"{:.40}\" is not a date and time", text));
    }

    bool IsAtEnd() const { return rest.empty(); }

    // Uses up text only on a match, so a caller can try something else after a false. An empty
    // `expected` matches anywhere, which Number relies on when nothing has to follow.
    bool Take(std::string_view expected) {
        if (!rest.starts_with(expected)) return false;
        rest.remove_prefix(expected.size());
        return true;
    }

    // Takes exactly `digits` digits and then the separator: with 2 and ":", "08:49" gives 8 and
    // leaves "49", while "8:49" throws.
    int Number(std::size_t digits, std::string_view followedBy = {}) {
        int number = 0;
        for (std::size_t i = 0; i < digits; ++i) {
            Require(IsAtDigit());
            number = number * 10 + (rest.front() - '0');
            rest.remove_prefix(1);
        }
        Require(Take(followedBy));
        return number;
    }

    unsigned IndexIn(std::span<const std::string_view> names, std::string_view followedBy) {
        // The test itself takes the name off the text. That works because find_if stops at the
        // first match, so no second name is taken.
        const auto name = std::ranges::find_if(names, [this](auto candidate) { return Take(candidate); });
        Require(name != names.end() && Take(followedBy));
        return static_cast<unsigned>(name - names.begin());
    }

    sys_days Day(int yearNumber, unsigned monthNumber, unsigned dayNumber) const {
        const year_month_day date = year(yearNumber) / month(monthNumber) / day(dayNumber);
        // ok() turns away days that the month does not have, such as 30 February.
        Require(yearNumber >= 1 && date.ok());
        return date;
    }

    minutes HoursAndMinutes() {
        const int hour = Number(2, ":");
        const int minute = Number(2);
        Require(hour < 24 && minute < 60);
        return hours(hour) + minutes(minute);
    }

    seconds TimeOfDay() {
        const auto time = HoursAndMinutes();
        Require(Take(":"));
        const int second = Number(2);
        Require(second < 60);
        return time + seconds(second);
    }

    Ticks Fraction() {
        Ticks fraction{0};
        if (!Take(".")) return fraction;
        Require(IsAtDigit());
        // Each digit is worth a tenth of the one before, so ".25" adds two tenths and five
        // hundredths of a second. Once `place` is below one tick it becomes 0, and further digits
        // are read but add nothing.
        for (Ticks place = Ticks(1s) / 10; IsAtDigit(); place /= 10) fraction += place * Number(1);
        return fraction;
    }

private:
    bool IsAtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }

    std::string_view text;
    std::string_view rest;
};

std::string OffsetText(seconds offset) {
    // hh_mm_ss keeps the sign apart from its parts, so an offset of minus three and a half hours
    // gives "-03:30".
    const hh_mm_ss parts(offset);
    return fmt::format("{}{:02}:{:02}", parts.is_negative() ? '-' : '+', parts.hours().count(),
                       parts.minutes().count());
}

}  // namespace

// Clamping keeps the year at four digits, which both ToString and Parse count on.
DateTime::DateTime(Ticks sinceEpoch, Kind kind) : reading(std::clamp(sinceEpoch, First, Last)), kind(kind) {}

DateTime DateTime::Parse(std::string_view text) {
    DateReader reader(text);
    // Year and month are read in statements of their own, since the order in which a call's
    // arguments are evaluated is not fixed and the reader depends on it.
    const int yearNumber = reader.Number(4, "-");
    const int monthNumber = reader.Number(2, "-");
    platform::UtcTime time = reader.Day(yearNumber, monthNumber, reader.Number(2, "T"));
    time += reader.TimeOfDay();
    time += reader.Fraction();
    if (reader.IsAtEnd()) return {time.time_since_epoch(), Kind::Unspecified};

    const bool isUtc = reader.Take("Z");
    if (!isUtc) {
        const bool isBehind = reader.Take("-");
        reader.Require(isBehind || reader.Take("+"));
        // A zone ahead of UTC has its offset subtracted: 10:00+02:00 is 08:00 in UTC.
        time += reader.HoursAndMinutes() * (isBehind ? 1 : -1);
    }
    reader.Require(reader.IsAtEnd());
    return isUtc ? DateTime(time) : DateTime(platform::Clock().ToLocal(time));
}

DateTime DateTime::ParseHttpDate(std::string_view text) {
    DateReader reader(text);
    const weekday dayOfWeek(reader.IndexIn(WeekdayNames, ", "));
    const int dayNumber = reader.Number(2, " ");
    const unsigned monthNumber = reader.IndexIn(MonthNames, " ") + 1;
    const sys_days date = reader.Day(reader.Number(4, " "), monthNumber, dayNumber);
    const platform::UtcTime time = date + reader.TimeOfDay();
    // The weekday has to agree with the date, so "Mon, 06 Nov 1994" throws, as that day was a
    // Sunday.
    reader.Require(reader.Take(" GMT") && reader.IsAtEnd() && weekday(date) == dayOfWeek);
    return DateTime(time);
}

std::string DateTime::ToString() const {
    // floor rounds towards the past, so readings before 1970 also get a time of day that is not
    // negative.
    const auto midnight = floor<days>(reading);
    const year_month_day date{sys_days(midnight)};
    const hh_mm_ss time(reading - midnight);
    // Takes the offset in force at the moment written, not the present one, as the two can differ
    // with daylight saving time.
    const auto zone = kind == Kind::Utc     ? "Z"
                      : kind == Kind::Local ? OffsetText(platform::Clock().UtcOffset(ToUtc()))
                                            : "";
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), time.hours().count(), time.minutes().count(), time.seconds().count(),
                       time.subseconds().count(), zone);
}

platform::UtcTime DateTime::ToUtc() const {
    return kind == Kind::Local ? platform::Clock().ToUtc(platform::LocalTime(reading)) : platform::UtcTime(reading);
}

platform::LocalTime DateTime::ToLocal() const {
    return kind == Kind::Utc ? platform::Clock().ToLocal(platform::UtcTime(reading)) : platform::LocalTime(reading);
}

DateTime DateTime::operator+(Ticks duration) const {
    // Limiting the duration to the calendar's span first keeps the sum from overflowing; the
    // constructor then brings it back between First and Last.
    return {reading + std::clamp(duration, First - Last, Last - First), kind};
}

void engine::Codec<DateTime>::Read(const Source& source, DateTime& dateTime) {
    std::string text;
    Codec<std::string>::Read(source, text);
    try {
        // When Parse throws, nothing is assigned, and the failure is reported through the source
        // that held the text.
        dateTime = DateTime::Parse(text);
    } catch (const DataError&) {
        source.Fail("must be a date and time such as 2025-03-05T10:00:00Z");
    }
}
