// The waits between attempts at something that keeps failing, such as a download: the first wait, then each twice the
// one before, up to an hour. A server that always fails the same way then costs about ten requests in the first hour
// and one an hour after, not one every few seconds; and the first failure, told apart, is the one to log.
#pragma once

#include <algorithm>
#include <utility>

class Backoff {
public:
    /// Seconds.
    static constexpr float LongestDelay = 3600;

    /// `firstDelay` in seconds, above 0.
    explicit Backoff(float firstDelay) : nextDelay(std::min(firstDelay, LongestDelay)) {}

    /// Whether a failure has been counted yet.
    bool HasFailed() const { return hasFailed; }

    /// Counts a failure, and gives the seconds to wait before the next attempt.
    float NextDelay() {
        hasFailed = true;
        return std::exchange(nextDelay, std::min(nextDelay * 2, LongestDelay));
    }

private:
    float nextDelay;
    bool hasFailed = false;
};
