// The fixture for the game's rules: the real scene, played through pointer input.
#pragma once

#include <gmock/gmock.h>

#include "support/Player.h"

/// Set `options` and presets, then call Start.
class GameTest : public testing::Test, public Player {
protected:
    GameTest() { PresetNoPrompts(); }

    void TearDown() override { EXPECT_TRUE(log.IsClean()) << log.Report(); }
};
