// What a component implements to hear the pointer: class Button : public Component, public PointerHandler.
#pragma once

#include "engine/math/Math.h"

namespace engine {

/// Screen pixels from the bottom left.
struct PointerEvent {
    Vector2 position;
    /// Since the last frame. At the release it is the last movement, unless the pointer had come to rest.
    Vector2 delta;
    Vector2 pressPosition;
};

/// A press goes to one handler: the first enabled one on the topmost raycast target, or else on its nearest parent
/// that has one. That handler gets everything up to the release, wherever the pointer goes.
class PointerHandler {
public:
    /// Canvas units that a held pointer must move from the press for a drag to begin.
    static constexpr float DragThreshold = 14;

    virtual void OnPointerDown(const PointerEvent&) {}
    /// The held pointer is no longer over the handler, or the press was cancelled. It comes at most once a press.
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}

    virtual void OnBeginDrag(const PointerEvent&) {}
    /// In every frame of a drag in which the pointer moved, its first included.
    virtual void OnDrag(const PointerEvent&) {}
    /// After OnPointerUp.
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

}  // namespace engine
