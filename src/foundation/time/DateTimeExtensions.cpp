/*
 * Writes durations as clock text and hands out the time that NetworkTime reads from a server. The
 * plain and the try forms share the same requests and differ only in the reader they apply to the
 * answer. All four go through NetworkTime::Instance, so that component has to be awake before they
 * are called.
 */
#include "foundation/time/DateTimeExtensions.h"

#include <fmt/format.h>

#include "foundation/math/Saturate.h"
#include "foundation/time/NetworkTime.h"

namespace DateTimeExtensions {
namespace {

constexpr int SecondsPerMinute = 60;
constexpr int SecondsPerHour = 3600;

/// The sign does not count as a digit.
std::string TwoDigits(std::int64_t part) {
    // A negative part needs a width of 3 to keep two digits after its sign: -5 gives "-05".
    return fmt::format("{:0{}}", part, part < 0 ? 3 : 2);
}

std::string ClockText(std::int64_t hours, std::int64_t minutes, std::int64_t seconds) {
    const auto text = TwoDigits(minutes) + ':' + TwoDigits(seconds);
    // 3599 seconds give 59:59, and 3661 give 01:01:01.
    return hours == 0 ? text : TwoDigits(hours) + ':' + text;
}

DateTime ReadOrNow(const platform::WebRequest& request) {
    // Both outcomes are of the local kind, so callers need not tell them apart.
    return NetworkTime::Read(request).value_or(DateTime::Now());
}

}  // namespace

std::string SecondsToTimeString(int timeInSeconds) {
    return ClockText(timeInSeconds / SecondsPerHour, timeInSeconds % SecondsPerHour / SecondsPerMinute,
                     timeInSeconds % SecondsPerMinute);
}

std::string SecondsToTimeString(float timeInSeconds) {
    const double time = timeInSeconds;
    // Rounding down drops the fraction, so 59.9 seconds show as 00:59.
    const auto floor = [](double part) { return Saturate<std::int64_t>(std::floor(part)); };
    return ClockText(floor(time / SecondsPerHour), floor(std::fmod(time, SecondsPerHour) / SecondsPerMinute),
                     floor(std::fmod(time, SecondsPerMinute)));
}

DateTime GetDateTimeFromGoogle() {
    return ReadOrNow(NetworkTime::Instance->Fetch());
}

std::optional<DateTime> TryToGetDateTimeFromGoogle() {
    return NetworkTime::Read(NetworkTime::Instance->Fetch());
}

std::future<DateTime> GetDateTimeFromGoogleAsync() {
    return NetworkTime::Instance->FetchAsync(ReadOrNow);
}

std::future<std::optional<DateTime>> TryToGetDateTimeFromGoogleAsync() {
    return NetworkTime::Instance->FetchAsync(NetworkTime::Read);
}

}  // namespace DateTimeExtensions
