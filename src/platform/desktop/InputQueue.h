// Turns the window's events into the engine's input, frame by frame. A frame takes at most one press or release, so
// that a click or a drag faster than the frame rate is neither lost nor moved.
#pragma once

#include <vector>

#include "engine/Input.h"
#include "engine/render/Renderer.h"

union SDL_Event;

namespace platform {

/// How the window's coordinates, from the top left, lie to the pixels that the game is drawn in.
struct WindowLayout {
    engine::Vector2Int windowSize;
    /// Larger than the window's size on a high-density screen.
    engine::Vector2Int pixelSize;

    /// The whole height; a window wider than 9:16 gets bars at the sides.
    engine::Viewport GetViewport() const;
    engine::Vector2 ToGame(engine::Vector2 windowPoint) const;
};

class InputQueue {
public:
    InputQueue();
    ~InputQueue();

    /// A window that is hidden or minimised loses its presses: each ends as a cancelled touch.
    static bool LosesPresses(const SDL_Event& event);

    /// Passes over events that are not input.
    void Add(const SDL_Event& event);
    const engine::FrameInput& NextFrame(float seconds, const WindowLayout& layout);

private:
    void AgeTouches();
    void Apply(const SDL_Event& event, const WindowLayout& layout);
    void ApplyKey(const SDL_Event& event);
    void ApplyTouch(const SDL_Event& event, const WindowLayout& layout);
    void LosePresses();

    std::vector<SDL_Event> events;
    engine::FrameInput input;
};

}  // namespace platform
