/*
 * Turns anchors, pivot, anchored position and size delta into a local position and a size. A
 * setter stores its input and calls Place, which works out both from the parent's rectangle and
 * notifies when the size changed. Child rectangles follow by running Place from OnParentResized.
 */
#include "engine/scene/RectObject.h"

namespace engine {

RectObject& RectObject::SetAnchors(Vector2 min, Vector2 max) {
    anchorMin = min;
    anchorMax = max;
    return Place();
}

RectObject& RectObject::SetPivot(Vector2 point) {
    if (std::exchange(pivot, point) == point) return *this;
    Place();
    // The rectangle has moved around its origin, and with it the anchors of its children.
    NotifyResized();
    return *this;
}

RectObject& RectObject::SetAnchoredPosition(Vector2 position) {
    anchoredPosition = position;
    return Place();
}

RectObject& RectObject::SetSizeDelta(Vector2 delta) {
    sizeDelta = delta;
    return Place();
}

RectObject& RectObject::SetOffsets(Vector2 min, Vector2 max) {
    sizeDelta = max - min;
    // The inverse of OffsetMin: with pivot 0.5, offsets 10 and -10 give a size delta of -20 and an
    // anchored position of 10 - 10 = 0.
    anchoredPosition = min + sizeDelta * pivot;
    return Place();
}

RectObject& RectObject::Stretch(Vector2 margin) {
    anchorMin = anchor::BottomLeft;
    anchorMax = anchor::TopRight;
    return SetOffsets(margin, -margin);
}

RectObject& RectObject::SetSize(Vector2 newSize) {
    // Place adds the span of the anchors back, so it comes off here: in a parent 200 wide with
    // anchors 0.25 and 0.75, size 120 is stored as 120 - 100 = 20.
    return SetSizeDelta(newSize - ParentRect().Size() * (anchorMax - anchorMin));
}

std::array<Vector3, 4> RectObject::WorldCorners() const {
    const auto [min, max] = LocalRect();
    return {ToWorldPoint({min, 0}), ToWorldPoint({min.x, max.y, 0}), ToWorldPoint({max, 0}),
            ToWorldPoint({max.x, min.y, 0})};
}

void RectObject::SetLocalPosition(Vector3 position) {
    // Kept in step with the position, or the next Place would move the rectangle back.
    anchoredPosition = Vector2(position) - AnchorPoint(ParentRect());
    SceneObject::SetLocalPosition(position);
}

Rectangle RectObject::ParentRect() const {
    const auto* rect = Parent() ? Parent()->AsRect() : nullptr;
    return rect ? rect->LocalRect() : Rectangle{};
}

Vector2 RectObject::AnchorPoint(const Rectangle& parentRect) const {
    // For a parent from -100 to 100, anchors 0 and 1 with pivot 0.25 give -100 + 200 * 0.25 = -50.
    return parentRect.min + parentRect.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

RectObject& RectObject::Place() {
    const Rectangle parentRect = ParentRect();
    SceneObject::SetLocalPosition({AnchorPoint(parentRect) + anchoredPosition, LocalPosition().z});

    const Vector2 newSize = parentRect.Size() * (anchorMax - anchorMin) + sizeDelta;
    if (std::exchange(size, newSize) != newSize) NotifyResized();
    return *this;
}

}  // namespace engine
