// One run of the whole game: the platform, the engine, the settings and the scene. Drawing is left to the caller.
#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/data/Config.h"
#include "platform/Platform.h"

namespace platform {
class GivenClock;
struct StandIns;
}  // namespace platform

namespace app {

/// With the platform's dataFolder, isWindowless, startTime and utcOffset.
struct GameOptions : platform::PlatformOptions {
    std::filesystem::path configFolder = engine::ShippedFolder() / "config";
    engine::Config::Overrides configOverrides;
    std::uint64_t seed = 1;
    engine::Vector2Int screenSize{540, 960};
};

/// One at a time. Destroying a game without Quit is like killing the process: no callback runs and nothing is saved.
class Game {
public:
    /// Builds and wakes the scene. Throws engine::ConfigError or platform::StartError, with nothing saved.
    explicit Game(const GameOptions& options);

    /// One frame: service callbacks, the engine's frame, and one commit of what was saved.
    void Step(const engine::FrameInput& input);

    /// What the system says. A full-screen ad takes the focus and pauses the game too. Game time stands while paused.
    void SetFocused(bool isFocused);
    void SetPaused(bool isPaused);

    /// Delivers focus loss, pause and quit, and commits. Step does nothing afterwards.
    void Quit();
    /// Also true once the game has asked the device to quit.
    bool HasQuit() const { return hasQuit; }

    engine::Scene& GetScene() { return run.GetScene(); }
    const engine::Config& GetConfig() const { return config; }
    /// See platform/local/StandIns.h.
    platform::StandIns& GetStandIns();
    /// The wall clock of a run without a window; Step moves it on.
    platform::GivenClock& Clock();

private:
    struct Attention {
        bool isFocused = true;
        bool isPaused = false;
    };

    Attention CurrentAttention();
    void Deliver(Attention attention);

    engine::Config config;
    platform::Platform services;
    engine::Engine run;
    Attention fromSystem;
    Attention delivered;
    bool hasQuit = false;
};

}  // namespace app
