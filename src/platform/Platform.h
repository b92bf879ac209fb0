// Owns the devices and services of one run. While it lives, the free functions of this folder reach them.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/Subsystem.h"
#include "platform/Clock.h"

namespace engine {
class Config;
}

namespace platform {

/// The game cannot start. The message is one line for the player.
class StartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PlatformOptions {
    /// Created when it is missing. Only one game at a time can use it.
    std::filesystem::path dataFolder;
    /// Exact and repeatable: the clock is given, web requests settle between frames, and no real device is touched.
    bool isWindowless = true;
    /// Where the given clock starts, and its time zone.
    UtcTime startTime = std::chrono::sys_days(std::chrono::year(2025) / 3 / 5) + std::chrono::hours(10);
    std::chrono::seconds utcOffset{0};
};

class Platform : public engine::Subsystem<Platform> {
public:
    struct Services;

    /// Throws engine::ConfigError or StartError.
    Platform(const PlatformOptions& options, const engine::Config& config);
    /// Drops what has not been committed.
    ~Platform();

    /// Moves the services on by a frame of real time and delivers their callbacks.
    void Update(float seconds);
    /// Writes what has been saved since the last commit. A failed write is tried again after a rest.
    void Commit();
    /// The same, without regard to the rest: for the last commit of a run.
    void CommitNow();

    Services& GetServices() const { return *services; }

private:
    std::unique_ptr<Services> services;
};

}  // namespace platform
