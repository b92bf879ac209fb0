// The fixture for the platform's services on a bare engine, with a data folder of their own.
#pragma once

#include "engine/Assets.h"
#include "engine/data/Config.h"
#include "platform/Platform.h"
#include "platform/local/StandIns.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

class PlatformTest : public EngineTest {
protected:
    PlatformTest() { Restart(); }

    void Restart() { services.emplace(options, config); }

    /// Delivers the services' callbacks, as a frame does.
    void Update(int frames = 1) {
        for (int i = 0; i < frames; ++i) services->Update(input.seconds);
    }

    static platform::StandIns& Local() { return platform::Local(); }

    TemporaryFolder folder;
    platform::PlatformOptions options{.dataFolder = folder.Path()};
    engine::Config config{engine::ShippedFolder() / "config"};
    std::optional<platform::Platform> services;
};
