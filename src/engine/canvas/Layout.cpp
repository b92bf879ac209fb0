/*
 * Sizes rectangles to their content or to a ratio, and marks layouts as out of date. Controllers
 * register with LayoutRunner while enabled, and it calls the hooks here once they or a group
 * around them need a new layout.
 */
#include "engine/canvas/Layout.h"

#include "engine/canvas/LayoutGroup.h"
#include "engine/canvas/LayoutRunner.h"

namespace engine {
namespace {

void SetLength(RectObject& rect, LayoutAxis axis, float length) {
    Vector2 size = rect.Size();
    size[axis] = length;
    rect.SetSize(size);
}

}  // namespace

float PreferredLengthOf(const RectObject& rect, LayoutAxis axis) {
    const auto* source = rect.Find<LayoutSource>();
    return source ? source->PreferredLength(axis) : rect.Size()[axis];
}

void MarkLayoutDirty(const SceneObject& object) {
    if (auto* controller = object.Find<LayoutController>()) controller->MarkDirty();
    // The parent's group is marked too, since its own size and the places of the siblings may
    // depend on this object.
    if (auto* group = object.Parent() ? object.Parent()->Find<LayoutGroup>() : nullptr) group->MarkDirty();
}

void LayoutController::OnEnable() {
    MarkDirty();
    LayoutRunner::Current().Add(*this);
}

void LayoutController::OnDisable() {
    LayoutRunner::Current().Remove(*this);
}

void ContentSizeFitter::LayOutHorizontal() {
    if (fitsWidth) SetLength(Rect(), Horizontal, PreferredLengthOf(Rect(), Horizontal));
}

void ContentSizeFitter::LayOutVertical() {
    if (fitsHeight) SetLength(Rect(), Vertical, PreferredLengthOf(Rect(), Vertical));
}

void AspectFitter::SetRatio(float widthOverHeight) {
    ratio = widthOverHeight;
    MarkDirty();
}

void AspectFitter::LayOutHorizontal() {
    // Written as a negation so that NaN is turned away along with zero and negative ratios.
    if (!(ratio > 0) || !std::isfinite(ratio)) return;

    RectObject& rect = Rect();
    if (mode == Mode::WidthControlsHeight) return SetLength(rect, Vertical, rect.Size().x / ratio);
    if (mode == Mode::HeightControlsWidth) return SetLength(rect, Horizontal, rect.Size().y * ratio);

    const RectObject* parent = rect.Parent() ? rect.Parent()->AsRect() : nullptr;
    if (!parent) return;
    const Vector2 room = parent->Size();
    // In a parent of 200 by 100 with ratio 1, FitInParent takes the height and gives 100 by 100,
    // while EnvelopeParent takes the width and gives 200 by 200.
    const bool takesWidth = (room.x < room.y * ratio) == (mode == Mode::FitInParent);
    // Stretched anchors make the rectangle hear of every change of the parent's size.
    rect.SetAnchors(anchor::BottomLeft, anchor::TopRight).SetAnchoredPosition({});
    rect.SetSize(takesWidth ? Vector2(room.x, room.x / ratio) : Vector2(room.y * ratio, room.y));
}

}  // namespace engine
