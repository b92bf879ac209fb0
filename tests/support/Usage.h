// How much memory this process holds, and how much it has written.
#pragma once

#include <fstream>
#include <string>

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

/// What this process has given the system to write, to files and elsewhere, since it started.
inline double WrittenMiB() {
    return Field("/proc/self/io", "wchar:") / (1024 * 1024);
}

}  // namespace usage
