// Durations as a clock shows them, dates as invariant text, and the time according to a web server.
#pragma once

#include <future>
#include <optional>
#include <string>

#include "foundation/time/DateTime.h"

namespace DateTimeExtensions {

/// 59:59 under an hour, and 01:00:00 from there on. Fractions are dropped.
std::string SecondsToTimeString(int timeInSeconds);
std::string SecondsToTimeString(float timeInSeconds);

constexpr float FromMinutesToSeconds(float minutes) {
    return minutes * 60;
}

inline std::string InvariantStringFromDateTime(const DateTime& dateTime) {
    return dateTime.ToString();
}

/// An empty text gives the first moment of the year 1; a malformed one throws engine::DataError.
inline DateTime DateTimeFromInvariantString(std::string_view dateTime) {
    return dateTime.empty() ? DateTime() : DateTime::Parse(dateTime);
}

// The Date header of the NetworkTime server, as local time. When the request fails, the plain forms give the device's
// time and the try forms give none. A missing or malformed header throws engine::DataError.

/// Both hold the frame until the server has answered.
DateTime GetDateTimeFromGoogle();
std::optional<DateTime> TryToGetDateTimeFromGoogle();

/// Both turn ready in a later frame: ask with wait_for(0s) first, as waiting on the main thread would never end.
std::future<DateTime> GetDateTimeFromGoogleAsync();
std::future<std::optional<DateTime>> TryToGetDateTimeFromGoogleAsync();

}  // namespace DateTimeExtensions
