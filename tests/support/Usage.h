// How much memory this process holds.
#pragma once

#include <fstream>
#include <string>

namespace usage {

inline double StatusMiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    throw std::runtime_error("The system does not tell " + field);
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

}  // namespace usage
