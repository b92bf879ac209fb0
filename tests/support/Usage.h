// How much memory this process holds, how much it has written, and how much processor time a frame takes.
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

/// The longest that a frame may take while the game reads or refuses what comes from outside: 100 ms, widened for the
/// sanitizers, under which the same work runs two to three times slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr double FrameBudgetMilliseconds = 250;
#else
constexpr double FrameBudgetMilliseconds = 100;
#endif

/// What this process has given the system to write, to files and elsewhere, since it started.
inline double WrittenMiB() {
    return Field("/proc/self/io", "wchar:") / (1024 * 1024);
}

}  // namespace usage
