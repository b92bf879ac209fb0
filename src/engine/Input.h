// What the player's devices did, handed to the engine as data once per frame. Positions are pixels from the bottom
// left.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/Subsystem.h"
#include "engine/math/Math.h"

namespace engine {

/// Letter and digit keys are their lower-case characters: Key{'d'}.
enum class Key { Backspace = 8, Enter = 13, Back = 27, Space = 32, Shift = 256, Control, Alt };

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended, Canceled };

    int id = 0;
    Phase phase = Phase::Began;
    Vector2 position;
    /// Since the last frame.
    Vector2 delta;
};

struct FrameInput {
    /// Real seconds since the last frame.
    float seconds = 1.0f / 60;
    /// Pixels of the part of the window that the game is drawn in.
    Vector2Int screenSize{540, 960};
    Vector2 mousePosition;
    /// The left button. A press and its release must come in different frames.
    bool isMouseHeld = false;
    /// Oldest first. The first one also moves the mouse and holds its button.
    std::vector<Touch> touches;
    std::set<Key> heldKeys;
    /// UTF-8 text typed since the last frame.
    std::string typedText;
};

class Input : public Subsystem<Input> {
public:
    static Vector2 ScreenSize() { return Current().now.screenSize; }
    static Vector2 MousePosition() { return Current().now.mousePosition; }
    static bool IsMouseHeld() { return Current().now.isMouseHeld; }
    static bool WasMousePressed() { return IsMouseHeld() && !Current().before.isMouseHeld; }
    static bool WasMouseReleased() { return !IsMouseHeld() && Current().before.isMouseHeld; }
    static const std::vector<Touch>& Touches() { return Current().now.touches; }
    static bool IsKeyHeld(Key key) { return Current().now.heldKeys.contains(key); }
    static bool WasKeyPressed(Key key) { return IsKeyHeld(key) && !Current().before.heldKeys.contains(key); }
    static const std::string& TypedText() { return Current().now.typedText; }

private:
    friend class Engine;

    void BeginFrame(const FrameInput& input);

    FrameInput now;
    FrameInput before;
};

}  // namespace engine
