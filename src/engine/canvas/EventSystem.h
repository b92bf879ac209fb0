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

    /// Real seconds that a screen's going away holds new presses.
    static constexpr float HoldSeconds = 0.25f;

    /// A screen that took the pointer has gone: a press that begins within HoldSeconds from now reaches nothing,
    /// neither on its way down nor in its drag or release. A hurried second tap meant the screen, not what it
    /// uncovered.
    void HoldPresses();
    /// Whether new presses are held now.
    bool IsHolding() const;
    /// Whether the press under way began while presses were held, from the frame of its press to that of its release.
    bool IsPressHeld() const { return isPressHeld; }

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

    /// Runs in every frame, also when the developers' overlay takes the press.
    void NotePress();
    void SendEvents();
    void BeginPress();
    void FollowPointer();
    void EndPress(bool isCancelled);
    void Exit();
    bool IsOverHandler() const;
    void Send(void (PointerHandler::*message)(const PointerEvent&)) const;

    bool isEnabled = true;
    std::optional<Press> press;
    double holdEnd = 0;
    bool isPressHeld = false;
};

}  // namespace engine
