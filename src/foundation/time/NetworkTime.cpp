/*
 * Waits for a server's answer and turns its Date header into local time.
 */
#include "foundation/time/NetworkTime.h"

platform::WebRequest NetworkTime::Fetch() const {
    auto request = platform::Http().Get(address);
    platform::Http().Wait(request);
    return request;
}

std::optional<DateTime> NetworkTime::Read(const platform::WebRequest& request) {
    if (!request.Succeeded()) return std::nullopt;
    // A missing header becomes an empty text, which makes ParseHttpDate throw.
    return DateTime(DateTime::ParseHttpDate(request.Header("date").value_or("")).ToLocal());
}
