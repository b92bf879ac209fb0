// The game's resizable window, with the input that reaches it.
#pragma once

#include <optional>

#include "platform/desktop/GlWindow.h"
#include "platform/desktop/InputQueue.h"

namespace engine {
struct Texture;
}

namespace platform {

class Window : GlWindow {
public:
    static constexpr engine::Vector2Int DefaultSize{540, 960};
    static constexpr engine::Vector2Int MinimumSize{135, 240};

    /// Without a size it takes the default one, or less on a small screen. Throws StartError.
    explicit Window(const std::optional<engine::Vector2Int>& size);
    ~Window();

    void SetIcon(engine::Texture icon);

    /// Takes in what has happened since the last call.
    void PumpEvents();
    /// Also once the display has gone or refused a request, which ends the game as closing the window does.
    bool IsCloseRequested() const { return isCloseRequested; }
    bool HasFocus() const { return hasFocus; }
    bool IsMinimized() const;

    const engine::FrameInput& NextInput(float seconds) { return input.NextFrame(seconds, Layout()); }
    WindowLayout Layout() const;
    /// Shows what has been drawn.
    void Present(bool waitsForVerticalSync);

private:
    void FitScreen();

    InputQueue input;
    std::optional<bool> isVerticalSyncOn;
    bool isCloseRequested = false;
    bool hasFocus = true;
};

}  // namespace platform
