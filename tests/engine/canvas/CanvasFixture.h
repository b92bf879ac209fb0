// A screen canvas in front of a camera, on a screen with one pixel to the canvas unit.
#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "support/EngineTest.h"

MATCHER_P2(IsNear, x, y, "") {
    return glm::distance(Vector2(arg), Vector2(x, y)) < 0.05f;
}

class CanvasFixture : public EngineTest {
protected:
    /// The pixel of the canvas's origin.
    static constexpr Vector2 Middle{360, 640};

    CanvasFixture() { input.screenSize = {720, 1280}; }

    static RectObject& AddTarget(SceneObject& parent, const std::string& name, Vector2 position, Vector2 size) {
        auto& rect = parent.AddRect(name, position, size);
        rect.Add<engine::Image>().SetRaycastTarget(true);
        return rect;
    }

    /// The names of what lies under a pixel, top first.
    static std::vector<std::string> HitsAt(Vector2 pixel) {
        std::vector<std::string> names;
        for (const auto& hit : engine::EventSystem::Raycast(pixel)) names.push_back(hit.object->Name());
        return names;
    }

    engine::CanvasDrawLists Collect() {
        Step();
        engine::CanvasDrawLists lists;
        engine::CanvasSystem::Current().Collect(camera, lists);
        return lists;
    }

    engine::Camera& camera = root.AddChild("Camera").Add<engine::Camera>();
    RectObject& screen = root.AddRect("Screen");
    engine::Canvas& canvas = screen.Add<engine::Canvas>();
};
