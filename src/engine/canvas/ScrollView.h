// A window onto larger content: it clips, follows a drag, glides on and springs back, all on real time.
#pragma once

#include "engine/canvas/Layout.h"
#include "engine/canvas/PointerHandler.h"
#include "engine/scene/Event.h"

namespace engine {

/// When it wakes it gives its viewport a RectMask and makes it a raycast target, so a drag can start anywhere in it.
class ScrollView : public Component, public PointerHandler {
public:
    /// A child of the viewport, which is moved by its anchored position.
    Ref<RectObject> content;
    /// The scroll view's own rectangle when left empty.
    Ref<RectObject> viewport;
    bool horizontal = false;
    bool vertical = true;
    /// It goes on moving after a drag.
    bool glides = true;
    /// It can be pulled beyond its ends, and springs back.
    bool isElastic = true;

    RectObject& Viewport() const { return viewport ? *viewport : Rect(); }

    /// 0 shows the content's left or bottom end and 1 its right or top end; it goes beyond them while overscrolled.
    Vector2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    float HorizontalNormalizedPosition() const { return PositionAlong(Horizontal); }
    float VerticalNormalizedPosition() const { return PositionAlong(Vertical); }
    /// Each brings the layout up to date first, and ends the glide along its axis.
    void SetNormalizedPosition(Vector2 position);
    void SetHorizontalNormalizedPosition(float position) { SetPositionAlong(Horizontal, position); }
    void SetVerticalNormalizedPosition(float position) { SetPositionAlong(Vertical, position); }

    bool IsDragging() const { return isDragging; }
    void StopMovement() { velocity = {}; }

    void OnPointerDown(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnWake() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    /// The content in the viewport's space, grown around its pivot to be at least as large as the viewport.
    Rectangle ContentBounds() const;
    /// How far the content is beyond its ends, were it moved by `shift`.
    Vector2 Overscroll(Vector2 shift = {}) const;
    Vector2 OnScrolledAxes(Vector2 vector) const;
    float PositionAlong(LayoutAxis axis) const;
    void SetPositionAlong(LayoutAxis axis, float position);
    void Coast(float seconds);

    bool isDragging = false;
    Vector2 dragStartPointer;
    Vector2 dragStartContent;
    Vector2 lastContentPosition;
    /// Canvas units a second.
    Vector2 velocity;
};

}  // namespace engine
