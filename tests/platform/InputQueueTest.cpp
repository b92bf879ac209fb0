/*
 * Feeds hand-built SDL events to the input queue and compares the frames that come out. Each test
 * adds all its events first and then calls NextFrame repeatedly, so the expected lists show how
 * the queue spreads the events over frames instead of merging them. Mouse events come in window
 * units and finger events as fractions of the window, both from the top; the frames give game
 * pixels counted from the bottom.
 */
#include <SDL.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/desktop/InputQueue.h"

namespace {

using engine::Vector2;
using Phase = engine::Touch::Phase;

/// A wide window on a screen of double density: the game takes 900 by 1600 pixels, from x = 550.
constexpr platform::WindowLayout Wide{{1000, 800}, {2000, 1600}};

SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    return {.button = {.type = type, .button = button, .x = x, .y = y}};
}

SDL_Event Finger(Uint32 type, int id, float x) {
    return {.tfinger = {.type = type, .fingerId = id, .x = x, .y = 0.5f}};
}

SDL_Event WindowEvent(SDL_WindowEventID what) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}};
}

/// The held button and its position, and the touches' phases.
std::string Describe(const engine::FrameInput& frame) {
    std::string text =
        frame.isMouseHeld ? fmt::format("held at {},{}", frame.mousePosition.x, frame.mousePosition.y) : "";
    // Indexed by the numeric value of the phase, so the order here must match the declaration of
    // engine::Touch::Phase.
    constexpr const char* Phases[] = {"began", "moved", "stationary", "ended", "cancelled"};
    for (const auto& touch : frame.touches) {
        text += fmt::format(" touch {} {} at {},{}", touch.id, Phases[static_cast<int>(touch.phase)], touch.position.x,
                            touch.position.y);
    }
    return text;
}

TEST(InputQueueTest, ADragWithinOneFrameBecomesPressMoveAndRelease) {
    platform::InputQueue queue;
    queue.Add(Button(SDL_MOUSEBUTTONDOWN, 275, 800));
    // Releasing the right button must not end the hold of the left one.
    queue.Add(Button(SDL_MOUSEBUTTONUP, 275, 800, SDL_BUTTON_RIGHT));
    queue.Add({.motion = {.type = SDL_MOUSEMOTION, .x = 500, .y = 100}});
    queue.Add(Button(SDL_MOUSEBUTTONUP, 500, 100));

    // The press lands at x = 275 * 2 - 550 = 0 and y = 1600 - 800 * 2 = 0, the drag at 500 * 2 -
    // 550 = 450 and 1600 - 100 * 2 = 1400. The release waits for a third frame, so the drag's end
    // is seen while the button is still held.
    for (const auto& [position, isHeld] : {std::pair{Vector2(0, 0), true}, {{450, 1400}, true}, {{450, 1400}, false}}) {
        const auto& frame = queue.NextFrame(0.1f, Wide);
        EXPECT_EQ(frame.screenSize, engine::Vector2Int(900, 1600));
        EXPECT_EQ(frame.mousePosition, position);
        EXPECT_EQ(frame.isMouseHeld, isHeld);
    }
}

TEST(InputQueueTest, TouchesKeepTheirOrderAndEndForOneFrame) {
    platform::InputQueue queue;
    queue.Add(Finger(SDL_FINGERDOWN, 7, 0.5f));
    queue.Add(Finger(SDL_FINGERDOWN, 3, 0.4f));
    queue.Add(Finger(SDL_FINGERMOTION, 3, 0.6f));
    queue.Add(Finger(SDL_FINGERUP, 7, 0.5f));

    using enum Phase;
    // Each of the four events takes a frame of its own. Finger 7 came first and stays first until
    // the frame after its end, which leaves finger 3 alone.
    const std::vector<Phase> frames[] = {
        {Began}, {Stationary, Began}, {Stationary, Moved}, {Ended, Stationary}, {Stationary}};
    for (const auto& expected : frames) {
        std::vector<Phase> phases;
        for (const auto& touch : queue.NextFrame(0.1f, Wide).touches) phases.push_back(touch.phase);
        EXPECT_EQ(phases, expected);
    }
}

TEST(InputQueueTest, APressThatTheWindowLosesEndsAsACancelledTouchWhereItWasLastSeen) {
    platform::InputQueue queue;
    queue.Add(Button(SDL_MOUSEBUTTONDOWN, 275, 800));
    queue.Add({.motion = {.type = SDL_MOUSEMOTION, .x = 500, .y = 100}});
    queue.Add(WindowEvent(SDL_WINDOWEVENT_HIDDEN));
    // A release of the lost press, when one comes at all, changes nothing.
    queue.Add(Button(SDL_MOUSEBUTTONUP, 500, 100));
    queue.Add(Button(SDL_MOUSEBUTTONDOWN, 275, 400));
    queue.Add(Finger(SDL_FINGERDOWN, 7, 0.5f));
    queue.Add(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    queue.Add(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    queue.Add(Button(SDL_MOUSEBUTTONUP, 275, 400));

    // Hiding the window turns the held button into touch -1, cancelled at 450,1400, where the drag
    // had got to. Minimizing it while a finger is down cancels touch 7 and lets go of the button,
    // this time without a touch -1.
    const char* frames[] = {
        "held at 0,0",
        "held at 450,1400",
        " touch -1 cancelled at 450,1400",
        "",
        "held at 0,800",
        "held at 0,800 touch 7 began at 450,800",
        " touch 7 cancelled at 450,800",
        "",
        "",
    };
    for (const auto& expected : frames) EXPECT_EQ(Describe(queue.NextFrame(0.1f, Wide)), expected);
}

}  // namespace
