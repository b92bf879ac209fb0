/*
 * Records the boxes, labels and buttons asked for during a frame as a list of widgets, then turns
 * that list into quads and text. BeginFrame checks a new press against the last frame's list
 * before emptying it, and the calls that follow fill it again. Button answers from the press
 * position that BeginFrame stored, and Collect paints in the order of the calls.
 */
#include "engine/canvas/ImmediateGui.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/canvas/Painter.h"
#include "engine/canvas/text/TextBlock.h"

namespace engine {
namespace {

using Kind = ImmediateGui::Widget::Kind;

constexpr float FontPixels = 15;

Color BackgroundOf(Kind kind) {
    switch (kind) {
        case Kind::Box: return {0.05f, 0.05f, 0.08f, 0.85f};
        case Kind::Button: return {0.3f, 0.3f, 0.36f, 0.95f};
        case Kind::PressedButton: return {0.5f, 0.5f, 0.58f, 0.95f};
        default: return colors::Clear;
    }
}

// Area counts y down from the top of the screen, Rectangle up from the bottom: on a screen 600
// high, y 10 and height 50 give a top of 590 and a bottom of 540.
Rectangle FromBottomLeft(ImmediateGui::Area area) {
    const float top = Input::ScreenSize().y - area.y;
    return {{area.x, top - area.height}, {area.x + area.width, top}};
}

}  // namespace

void ImmediateGui::Box(Area area, std::string title) {
    Current().widgets.push_back({Kind::Box, FromBottomLeft(area), std::move(title), anchor::Top});
}

void ImmediateGui::Label(Area area, std::string text, Vector2 alignment) {
    Current().widgets.push_back({Kind::Label, FromBottomLeft(area), std::move(text), alignment});
}

bool ImmediateGui::Button(Area area, std::string text) {
    auto& gui = Current();
    const Rectangle rect = FromBottomLeft(area);
    // Both the start of the press and the pointer must be inside, so dragging off and letting go
    // there reports no click.
    const bool isPressed =
        gui.pressPosition && rect.Contains(*gui.pressPosition) && rect.Contains(Input::MousePosition());
    gui.widgets.push_back({isPressed ? Kind::PressedButton : Kind::Button, rect, std::move(text), anchor::Center});
    return isPressed && Input::WasMouseReleased();
}

bool ImmediateGui::BeginFrame() {
    const auto catchesPointer = [](const Widget& widget) {
        return widget.kind != Kind::Label && widget.rect.Contains(Input::MousePosition());
    };
    // The position outlives the release by that one frame, because Button still needs it to report
    // the click.
    if (!Input::IsMouseHeld() && !Input::WasMouseReleased()) pressPosition.reset();
    if (Input::WasMousePressed()) {
        pressPosition.reset();
        if (std::ranges::any_of(widgets, catchesPointer)) pressPosition = Input::MousePosition();
    }
    widgets.clear();
    return pressPosition.has_value();
}

void ImmediateGui::Collect(DrawList& list) const {
    const Painter painter(list, Matrix(1));
    for (const auto& widget : widgets) {
        TextStyle style{FontPixels};
        if (widget.kind == Kind::Label) style.wrapWidth = widget.rect.Width();
        painter.Draw(QuadOver(widget.rect, BackgroundOf(widget.kind)));
        TextBlock(ReadRichText(widget.text, FontPixels), style).Paint(painter, {widget.rect, widget.alignment});
    }
}

}  // namespace engine
