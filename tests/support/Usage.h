// How much memory this process holds, how much it has written, how much processor time a frame takes, and the
// bounds that the tests set to them and to what they wait for.
#pragma once

#include <fstream>
#include <string>

#include <time.h>

namespace usage {

inline double Field(const std::string& file, const std::string& field) {
    std::ifstream status(file);
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size()));
    }
    throw std::runtime_error("The system does not tell " + field);
}

inline double StatusMiB(const std::string& field) {
    return Field("/proc/self/status", field) / 1024;
}

inline double ResidentMiB() {
    return StatusMiB("VmRSS:");
}

inline double PeakMiB() {
    return StatusMiB("VmHWM:");
}

/// So that PeakMiB starts again from what is held now.
inline void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// The processor time that this thread has used so far. Frames are timed by it rather than by the wall clock, so that
/// the tests running beside one another on a busy machine do not count against a frame.
inline double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The bounds below are ones that only the faults they guard against cross. Each lies between what the fault cost and
// the most that the same work took on a busy machine, with room on both sides. How fast the game is belongs to
// tools/benchmark, not here.

/// The sanitizers make the same work two to three times slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr double Slowdown = 2.5;
#else
constexpr double Slowdown = 1;
#endif

/// The longest that a frame may take, in processor time, while the game reads or refuses what comes from outside. The
/// faults held a frame for seconds (a start, for 19.7 s); the slowest such frame on a busy machine under the
/// sanitizers took 124 ms.
constexpr double FrameBudgetMilliseconds = 400 * Slowdown;

/// The same, while a list of promoted apps near its cap is read beside the frames. Read within a frame, it held that
/// frame for 420 to 590 ms under the sanitizers; beside them, the slowest frame on a busy machine took 32 ms.
constexpr double ReadingFrameMilliseconds = 60 * Slowdown;

/// The longest that the game may take to end by the wall clock once it is told to, with downloads under way. Waiting
/// for them, it ended 3.5 s after SIGTERM; on a busy machine under the sanitizers it ends within 0.2 s.
constexpr double QuitSeconds = 1;

/// How long, in real seconds, a test waits at most for what happens outside the game's frames: a server, a thread, a
/// child process, a file. What they wait for comes within seconds, also on a busy machine; only a fault keeps it away
/// for a minute.
constexpr double OutsideSeconds = 60;

/// While a test waits for what happens outside, game time runs at most this many times as fast as real time.
constexpr double FastestPlay = 20;

/// What this process has given the system to write, to files and elsewhere, since it started.
inline double WrittenMiB() {
    return Field("/proc/self/io", "wchar:") / (1024 * 1024);
}

}  // namespace usage
