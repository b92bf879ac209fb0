// The fixture for pieces of interface on their own: a camera, the input sampler and an empty root canvas.
#pragma once

#include "content/kit/Kit.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "level/input/InputController.h"
#include "support/EngineTest.h"
#include "ui/windows/UI.h"

class InterfaceTest : public EngineTest {
protected:
    // The body runs after the members below are built, so the UI can be given its canvas and
    // content here, before any frame runs.
    InterfaceTest() {
        root.AddChild("Input").Add<InputController>();
        ui.canvas = screen;
        ui.content = content;
    }

    Vector2 PixelOf(const Component& piece) const { return screen.LocalToScreen(piece.Object()); }

    void TapAt(Vector2 pixel) {
        Press(pixel);
        Release();
    }

    void Tap(const Component& piece) { TapAt(PixelOf(piece)); }

    static HyperCasualButton& AddButton(kit::Parent parent, kit::At at = {}) {
        return kit::Button(parent, "Button", at, {200, 100}, palette::Green, "GO");
    }

    // The order of these members matters: they are built from top to bottom, and screen, ui and
    // content are all made on canvas.
    engine::Camera& camera = root.AddChild("Camera", {0, 0, -20}).Add<engine::Camera>();
    RectObject& canvas = root.AddRect("Canvas");
    engine::Canvas& screen = canvas.Add<engine::Canvas>();
    UI& ui = canvas.Add<UI>();
    RectObject& content = kit::Group(canvas, "Content");
};

// Tolerance is the straight distance, inclusive, not a limit for each component: an offset of (3,
// 4) needs 5. The expected value is converted to the type of the actual one.
MATCHER_P2(IsNear, expected, tolerance, "") {
    return glm::distance(arg, std::remove_cvref_t<decltype(arg)>(expected)) <= tolerance;
}
