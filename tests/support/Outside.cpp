#include "support/Outside.h"

#include <chrono>
#include <thread>

namespace outside {

bool PlayUntil(const std::function<bool()>& condition, const std::function<void()>& frame, double frameSeconds,
               double bound) {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;

    const auto start = Clock::now();
    const auto deadline = start + Seconds(bound);
    for (double played = frameSeconds; Clock::now() < deadline; played += frameSeconds) {
        if (condition()) return true;
        std::this_thread::sleep_until(std::min(deadline, start + Seconds(played / usage::FastestPlay)));
        if (frame) frame();
    }
    return condition();
}

bool WaitUntil(const std::function<bool()>& condition, double bound) {
    constexpr double Look = 0.001;
    return PlayUntil(condition, {}, Look * usage::FastestPlay, bound);
}

}  // namespace outside
