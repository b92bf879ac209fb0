/*
 * PlayUntil alternates looks at a condition with frames paced by the steady clock, and WaitUntil
 * is the same loop without frames. Fork ties the life of a child process to that of its parent.
 */
#include "support/Outside.h"

#include <chrono>
#include <csignal>
#include <thread>

#include <sys/prctl.h>
#include <unistd.h>

namespace outside {

bool PlayUntil(const std::function<bool()>& condition, const std::function<void()>& frame, double frameSeconds,
               double bound) {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;

    const auto start = Clock::now();
    const auto deadline = start + Seconds(bound);
    for (double played = frameSeconds; Clock::now() < deadline; played += frameSeconds) {
        if (condition()) return true;
        // Due times count from `start`, so a late frame delays none after it: with frames of 0.02
        // s at 20 times real time, the fifth is due at 5 ms.
        std::this_thread::sleep_until(std::min(deadline, start + Seconds(played / usage::FastestPlay)));
        if (frame) frame();
    }
    // A last look, since the condition may have come true during the final frame or sleep.
    return condition();
}

bool WaitUntil(const std::function<bool()>& condition, double bound) {
    constexpr double Look = 0.001;
    // PlayUntil divides by FastestPlay again, which leaves a look every 0.001 real seconds.
    return PlayUntil(condition, {}, Look * usage::FastestPlay, bound);
}

pid_t Fork() {
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child == 0) {
        // Only what is safe between fork and exec: the parent may have had other threads.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // A parent that died before prctl took effect sends no signal any more; the child then
        // already has another parent, which this notices.
        if (getppid() != parent) _exit(EXIT_FAILURE);
    }
    return child;
}

}  // namespace outside
