// A scene object that is a rectangle of the interface, placed by anchors in its parent's rectangle (y up).
#pragma once

#include <array>

#include "engine/scene/SceneObject.h"

namespace engine {

/// Points of a rectangle, as anchors and pivots name them.
namespace anchor {
inline constexpr Vector2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
inline constexpr Vector2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vector2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
}  // namespace anchor

/// Setters return the rectangle, so that they chain. Its local origin is its pivot.
class RectObject : public SceneObject {
public:
    using SceneObject::SceneObject;

    Vector2 AnchorMin() const { return anchorMin; }
    Vector2 AnchorMax() const { return anchorMax; }
    /// The anchored position and the size delta stay, so the rectangle follows its anchors.
    RectObject& SetAnchors(Vector2 min, Vector2 max);
    RectObject& SetAnchor(Vector2 point) { return SetAnchors(point, point); }
    RectObject& SetAnchorMin(Vector2 min) { return SetAnchors(min, anchorMax); }
    RectObject& SetAnchorMax(Vector2 max) { return SetAnchors(anchorMin, max); }

    Vector2 Pivot() const { return pivot; }
    RectObject& SetPivot(Vector2 point);

    /// Of the pivot, from the matching point between the anchors.
    Vector2 AnchoredPosition() const { return anchoredPosition; }
    RectObject& SetAnchoredPosition(Vector2 position);

    /// What the rectangle is larger than the span of its anchors: with one anchor point, its size.
    Vector2 SizeDelta() const { return sizeDelta; }
    RectObject& SetSizeDelta(Vector2 delta);

    /// Of the bottom left corner from the minimum anchor, and of the top right corner from the maximum anchor.
    Vector2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vector2 OffsetMax() const { return anchoredPosition + sizeDelta * (1.0f - pivot); }
    RectObject& SetOffsets(Vector2 min, Vector2 max);
    /// Fills the parent, less a margin on each side.
    RectObject& Stretch(Vector2 margin = {});

    Vector2 Size() const { return size; }
    /// The real size, whatever the anchors.
    RectObject& SetSize(Vector2 newSize);
    Rectangle LocalRect() const { return {-size * pivot, size * (1.0f - pivot)}; }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;

    void SetLocalPosition(Vector3 position) override;
    RectObject* AsRect() override { return this; }

private:
    void OnParentResized() override { Place(); }
    Rectangle ParentRect() const;
    Vector2 AnchorPoint(const Rectangle& parentRect) const;
    RectObject& Place();

    Vector2 anchorMin = anchor::Center;
    Vector2 anchorMax = anchor::Center;
    Vector2 pivot = anchor::Center;
    Vector2 anchoredPosition;
    Vector2 sizeDelta;
    Vector2 size;
};

}  // namespace engine
