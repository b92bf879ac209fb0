// The fixture for a few components on a bare engine: an empty scene, a given clock and a mouse.
#pragma once

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "foundation/Vocabulary.h"
#include "support/ErrorWatch.h"

class EngineTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_TRUE(log.IsClean()) << log.Report(); }

    /// Build under `root`, then wake. The first Step wakes the scene if the test has not.
    void Wake() { run.GetScene().Wake(); }

    void Step(int frames = 1) {
        if (!root.IsActiveInScene()) Wake();
        for (int i = 0; i < frames; ++i) run.Step(input);
    }

    void Wait(float seconds) { Step(static_cast<int>(std::ceil(seconds / input.seconds))); }

    /// Each takes one frame.
    void Press(Vector2 pixel) { MoveMouse(pixel, true); }
    void Release() { MoveMouse(input.mousePosition, false); }

    void MoveMouse(Vector2 pixel, bool isHeld) {
        input.mousePosition = pixel;
        input.isMouseHeld = isHeld;
        Step();
    }

    /// `log.Take("text")` accepts an expected error; any other fails the test.
    ErrorWatch log;
    engine::Engine run;
    SceneObject& root = run.GetScene().Root();
    engine::FrameInput input;
};
