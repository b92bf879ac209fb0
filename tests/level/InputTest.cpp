/*
 * Feeds mouse and touch input into a small scene and checks what the pointer flags, the joystick
 * and the slider make of it. The scene is a camera, a canvas with one button, and the three input
 * components, with no level loaded. AfterMouse and AfterTouch set the input, advance the game and
 * return the set flags as one text, so a comparison also catches a flag that should not be there.
 * Flags describe a single frame, which makes the order of calls within a test part of what it
 * checks.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Image.h"
#include "level/camera/CameraController.h"
#include "level/input/InputJoyStick.h"
#include "level/input/InputSlider.h"
#include "support/EngineTest.h"
#include "support/Near.h"

namespace {

using Phase = engine::Touch::Phase;

// In screen pixels: the first must lie on the 200 by 200 button, the second clear of it.
constexpr Vector2 OnButton{270, 480};
constexpr Vector2 OnScene{100, 100};

class InputTest : public EngineTest {
protected:
    InputTest() {
        // The camera is moved and turned, so an axis measured in world space instead of the
        // camera's own would give different numbers.
        camera.Object().SetLocalEuler({30, 40, 0});
        root.AddChild("Cameras").Add<CameraController>().camera = camera.Object().Add<CameraAgent>();
        // Without this the pointer would pass through the button and count as being on the scene.
        button.Add<engine::Image>().SetRaycastTarget(true);
        Step();
    }

    std::string Flags() const {
        // The order of this table is the order in the text. Swipe names bring their own comma, so
        // a held mouse that swipes reads "mouse, swipe".
        const std::pair<bool, std::string> flags[] = {
            {pointer.GetPointerDownOnScene(), "down"}, {pointer.GetPointerDownOnUI(), "down on UI"},
            {pointer.GetMouseHeldOnScene(), "mouse"},  {pointer.GetMouseHeldOnUI(), "mouse on UI"},
            {pointer.GetTouchHeldOnScene(), "touch"},  {pointer.GetTouchHeldOnUI(), "touch on UI"},
            {pointer.GetPointerUpOnScene(), "up"},     {pointer.GetPointerUpOnUI(), "up on UI"},
            {pointer.GetSwipeOnScene(), ", swipe"},    {pointer.GetSwipeOnUI(), ", swipe on UI"}};
        std::string text;
        for (const auto& [isSet, name] : flags) text += isSet ? name : "";
        return text;
    }

    std::string AfterMouse(Vector2 pixel, bool isHeld) {
        MoveMouse(pixel, isHeld);
        return Flags();
    }

    std::string AfterTouch(Phase phase, Vector2 pixel, Vector2 delta = {}) {
        // The one finger, 0, replaces whatever was there. It stays in the input until a test
        // clears the touches.
        input.touches = {{0, phase, pixel, delta}};
        Step();
        return Flags();
    }

    /// Of the camera's own space, at this depth.
    float UnitsPerPixel(float depth) const { return camera.ViewSizeAt(depth).x / input.screenSize.x; }

    engine::Camera& camera = root.AddChild("Camera", {1, 2, 3}).Add<engine::Camera>();
    RectObject& button = root.AddRect("Canvas").Add<engine::Canvas>().Rect().AddRect("Button", {}, {200, 200});
    InputJoyStick& stick = root.AddChild("Stick").Add<InputJoyStick>();
    InputSlider& slider = root.AddChild("Slider").Add<InputSlider>();
    InputController& pointer = root.AddChild("Input").Add<InputController>();
};

TEST_F(InputTest, AMousePressIsDownThenHeldThenUp) {
    EXPECT_EQ(AfterMouse(OnButton, true), "down on UI");
    EXPECT_EQ(AfterMouse(OnButton, true), "mouse on UI");
    // The flag goes by where the pointer is now, not by where the press began.
    EXPECT_EQ(AfterMouse(OnScene, false), "up");
    EXPECT_EQ(AfterMouse(OnScene, false), "");
}

TEST_F(InputTest, ACancelledTouchIsHeldAndNeverReleased) {
    EXPECT_EQ(AfterTouch(Phase::Began, OnScene), "down");
    EXPECT_EQ(AfterTouch(Phase::Moved, OnButton, {0, 11}), "touch on UI, swipe on UI");
    // A cancelled touch still reads as held in its last frame, and its disappearance afterwards
    // sets no "up".
    EXPECT_EQ(AfterTouch(Phase::Canceled, OnScene), "touch");
    input.touches.clear();
    Step();
    EXPECT_EQ(Flags(), "");
}

TEST_F(InputTest, AHoldHasOneSwipeAndASlowDragNone) {
    // The second pass shows that a release makes a swipe possible again.
    for (int hold = 0; hold < 2; ++hold) {
        Press(OnScene);
        // Three steps of 10 pixels are no swipe, though they add up to 30. The next move goes from
        // 30 to 41, a step of 11, and is one.
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(AfterMouse(OnScene + Vector2(10 * i, 0), true), "mouse");
        EXPECT_EQ(AfterMouse(OnScene + Vector2(41, 0), true), "mouse, swipe");
        EXPECT_EQ(AfterMouse(OnScene, true), "mouse");
        Release();
    }
}

TEST_F(InputTest, APressThatBeginsWhilePressesAreHeldSetsNoFlagToItsRelease) {
    engine::EventSystem::Current().HoldPresses();
    EXPECT_EQ(AfterMouse(OnScene, true), "");
    EXPECT_EQ(AfterMouse(OnScene + Vector2(40, 0), true), "");
    // Waiting out the hold does not revive the press that began in it: the move after it and the
    // release stay silent, and the next press counts again.
    Wait(engine::EventSystem::HoldSeconds);
    EXPECT_EQ(AfterMouse(OnScene + Vector2(80, 0), true), "");
    EXPECT_EQ(AfterMouse(OnScene, false), "");
    EXPECT_EQ(AfterMouse(OnScene, true), "down");
}

TEST_F(InputTest, WithABlockerOnlyInputOverItCounts) {
    pointer.SetBlocker(button);
    EXPECT_EQ(AfterMouse(OnScene, true), "");
    // A press outside the blocker also switches the event system off, and a press over it switches
    // it on again.
    EXPECT_FALSE(engine::EventSystem::Current().IsEnabled());
    Release();
    EXPECT_EQ(AfterMouse(OnButton, true), "down on UI");
    EXPECT_TRUE(engine::EventSystem::Current().IsEnabled());
}

TEST_F(InputTest, TheJoysticksBaseFollowsTheFinger) {
    stick.camZ = 5;
    // Makes the radius worth 100 pixels at the stick's depth, so 50 pixels give an axis of 0.5.
    stick.radius = 100 * UnitsPerPixel(stick.camZ);
    Press(OnScene);
    MoveMouse(OnScene + Vector2(0, 50), true);
    EXPECT_THAT(stick.GetAxis(), Near(0, 0.5f));
    MoveMouse(OnScene + Vector2(300, 0), true);
    // In the frame of the jump the axis is 300 / 100 = 3, measured from the old base. The base
    // then moves up to one radius from the finger, and the next frame gives 1.
    EXPECT_THAT(stick.GetAxis(), Near(3, 0));
    Step();
    EXPECT_THAT(stick.GetAxis(), Near(1, 0));
    Release();
    EXPECT_THAT(stick.GetAxis(), Near(0, 0));
}

TEST_F(InputTest, TheSliderEasesTowardTheMovement) {
    Press(OnScene);
    MoveMouse(OnScene + Vector2(100, 0), true);
    // Each frame goes a quarter of the way to the movement's target. From 0 toward T that is T /
    // 4; in the next frame the finger rests, the target is 0, and three quarters of that remain.
    const float first = 100 * UnitsPerPixel(slider.camZ) * slider.speed / 4;
    EXPECT_THAT(slider.Axis(), Near(first, 0, 0));
    Step();
    EXPECT_THAT(slider.Axis(), Near(first * 0.75f, 0, 0));
    Release();
    // A release does not ease: the axis is zero at once.
    EXPECT_THAT(slider.Axis(), Near(0, 0, 0));
}

}  // namespace
