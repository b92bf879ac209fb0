// The fixture for the platform's services on a bare engine, with a data folder of their own.
#pragma once

#include "engine/Assets.h"
#include "engine/data/Config.h"
#include "platform/Platform.h"
#include "platform/local/StandIns.h"
#include "support/EngineTest.h"
#include "support/Outside.h"
#include "support/TemporaryFolder.h"

class PlatformTest : public EngineTest {
protected:
    PlatformTest() { Restart(); }

    void Restart() { services.emplace(options, config); }

    /// Delivers the services' callbacks, as a frame does.
    void Update(int frames = 1) {
        for (int i = 0; i < frames; ++i) services->Update(input.seconds);
    }

    /// Delivers callbacks until `condition` holds, for what happens outside the frames: a server, a thread, a file.
    /// False when `bound` real seconds went by first.
    [[nodiscard]] bool UpdateUntil(const std::function<bool()>& condition, double bound = usage::OutsideSeconds) {
        return outside::PlayUntil(
            condition, [this] { Update(); }, input.seconds, bound);
    }

    static platform::StandIns& Local() { return platform::Local(); }

    TemporaryFolder folder;
    platform::PlatformOptions options{.dataFolder = folder.Path()};
    engine::Config config{engine::ShippedFolder() / "config"};
    std::optional<platform::Platform> services;
};
