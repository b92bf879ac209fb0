// Turns the mouse, or the first touch, into pointer events for the interface, and tells what lies under a screen point.
#pragma once

#include <optional>
#include <vector>

#include "engine/Subsystem.h"
#include "engine/canvas/PointerHandler.h"
#include "engine/scene/RectObject.h"

namespace engine {

struct InterfaceHit {
    /// The rectangle of the raycast target.
    Ref<RectObject> object;
    /// The component that a press there would reach, if any.
    Ref<Component> handler;
    /// The product of the alphas of the canvas groups around it.
    float opacity = 1;
};

/// Reach it with EventSystem::Current().
class EventSystem : public Subsystem<EventSystem>, public Referable {
public:
    /// While off it sends no events, and a press in progress is cancelled. Raycasts work all the same.
    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled) { isEnabled = enabled; }

    /// The raycast targets under a screen pixel, top first.
    static std::vector<InterfaceHit> Raycast(Vector2 screenPoint);

private:
    friend class CanvasSystem;

    struct Press {
        Ref<Component> handler;
        PointerEvent event;
        double lastMoveTime = 0;
        bool hasExited = false;
        bool isDragging = false;
    };

    void SendEvents();
    void BeginPress();
    void FollowPointer();
    void EndPress(bool isCancelled);
    void Exit();
    bool IsOverHandler() const;
    void Send(void (PointerHandler::*message)(const PointerEvent&)) const;

    bool isEnabled = true;
    std::optional<Press> press;
};

}  // namespace engine
