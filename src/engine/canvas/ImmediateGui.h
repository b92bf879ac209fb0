// Plain boxes, labels and buttons for developers' overlays, drawn over everything for one frame at a time.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Subsystem.h"
#include "engine/scene/RectObject.h"

namespace engine {

struct DrawList;

/// Call it from OnUpdate or OnLateUpdate in every frame:
///     if (ImmediateGui::Button({10, 10, 100, 50}, "Logs")) ToggleLogs();
class ImmediateGui : public Subsystem<ImmediateGui> {
public:
    /// Screen pixels, from the top left.
    struct Area {
        float x = 0;
        float y = 0;
        float width = 0;
        float height = 0;
    };

    struct Widget {
        enum class Kind { Box, Label, Button, PressedButton };

        Kind kind = Kind::Box;
        /// Screen pixels, from the bottom left.
        Rectangle rect;
        std::string text;
        Vector2 alignment;
    };

    static void Box(Area area, std::string title = {});
    /// The text wraps and may hold rich-text tags.
    static void Label(Area area, std::string text, Vector2 alignment = anchor::TopLeft);
    /// True in the frame in which a press that began on it is released on it.
    static bool Button(Area area, std::string text);

    /// What this frame has asked for so far, in drawing order.
    static const std::vector<Widget>& Widgets() { return Current().widgets; }

private:
    friend class CanvasSystem;

    /// Returns whether the pointer is pressing on a box or a button of the last frame.
    bool BeginFrame();
    void Collect(DrawList& list) const;

    std::vector<Widget> widgets;
    std::optional<Vector2> pressPosition;
};

}  // namespace engine
