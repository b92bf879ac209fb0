// A calendar date and time of the years 1 to 9999, which knows whether it is UTC, local or neither.
#pragma once

#include <chrono>
#include <compare>
#include <string>
#include <string_view>

#include "engine/data/Fields.h"
#include "platform/Clock.h"

/// Comparisons and differences take the readings as they stand, whatever their kinds.
class DateTime {
public:
    enum class Kind { Unspecified, Utc, Local };

    /// The first moment of the year 1.
    DateTime() = default;
    explicit DateTime(platform::UtcTime moment) : DateTime(moment.time_since_epoch(), Kind::Utc) {}
    explicit DateTime(platform::LocalTime time) : DateTime(time.time_since_epoch(), Kind::Local) {}

    /// By the device's clock.
    static DateTime Now() { return DateTime(platform::Clock().LocalNow()); }
    static DateTime UtcNow() { return DateTime(platform::Clock().UtcNow()); }

    /// Reads what ToString writes; a text with an offset gives local time. Throws engine::DataError for anything else.
    static DateTime Parse(std::string_view text);
    /// Reads "Sun, 06 Nov 1994 08:49:37 GMT" and no other form, likewise.
    static DateTime ParseHttpDate(std::string_view text);
    /// ISO 8601 with seven decimals, and Z, the local offset or nothing.
    std::string ToString() const;

    Kind GetKind() const { return kind; }
    /// Each takes an unspecified time to be what it asks for.
    platform::UtcTime ToUtc() const;
    platform::LocalTime ToLocal() const;
    /// The midnight that began this day.
    DateTime Date() const { return {std::chrono::floor<std::chrono::days>(reading), kind}; }

    /// Stops at the ends of the calendar.
    DateTime operator+(platform::Ticks duration) const;
    platform::Ticks operator-(const DateTime& other) const { return reading - other.reading; }
    bool operator==(const DateTime& other) const { return reading == other.reading; }
    std::weak_ordering operator<=>(const DateTime& other) const { return reading <=> other.reading; }

private:
    static constexpr platform::Ticks First = std::chrono::sys_days(std::chrono::year(1) / 1 / 1).time_since_epoch();
    static constexpr platform::Ticks Last =
        std::chrono::sys_days(std::chrono::year(10000) / 1 / 1).time_since_epoch() - platform::Ticks(1);

    DateTime(platform::Ticks sinceEpoch, Kind kind);

    /// From 1970.
    platform::Ticks reading = First;
    Kind kind = Kind::Unspecified;
};

template <>
struct engine::Codec<DateTime> {
    static void Read(const Source& source, DateTime& dateTime);
    static Value Write(const DateTime& dateTime) { return {dateTime.ToString()}; }
};
