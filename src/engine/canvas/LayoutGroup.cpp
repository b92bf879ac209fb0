/*
 * Arranges the children of a group, one axis at a time: the Calculate hooks work out a preferred
 * length and the LayOut hooks place each child. CalculateHorizontal gathers the child list that
 * the later hooks read, so it has to run first. Heights come after the widths have been handed
 * out, which lets a grid count its rows from its final width. The children's sizes are remembered
 * after a layout, and a later difference calls for a new one.
 */
#include "engine/canvas/LayoutGroup.h"

#include <algorithm>

namespace engine {
namespace {

bool IgnoresLayout(const SceneObject& object) {
    const auto* ignore = object.Find<IgnoreLayout>();
    return ignore && ignore->IsEnabled();
}

/// The share of the spare room that lies before the content, counted from the left or the top.
float ShareBefore(Vector2 alignment, LayoutAxis axis) {
    // Alignment counts y upward but offsets run downward, so a y of 1 leaves no spare room before
    // the content.
    return axis == Horizontal ? alignment.x : 1 - alignment.y;
}

}  // namespace

void LayoutGroup::CalculateHorizontal() {
    rectChildren.clear();
    for (auto* child : Object().Children()) {
        if (child->AsRect() && child->IsActive() && !child->IsBeingDestroyed() && !IgnoresLayout(*child)) {
            rectChildren.push_back(child->AsRect());
        }
    }
}

void LayoutGroup::PlaceChild(RectObject& child, LayoutAxis axis, float offset, float length) const {
    Vector2 size = child.Size();
    Vector2 position = child.AnchoredPosition();
    size[axis] = length;
    // The position is that of the pivot, measured from the parent's top left with y negative below
    // it. Offset 10, length 40 and a pivot of 0.5 give 30 for x and -30 for y.
    position[axis] = axis == Horizontal ? offset + length * child.Pivot().x : -offset - length * (1 - child.Pivot().y);
    child.SetAnchor(anchor::TopLeft).SetSizeDelta(size).SetAnchoredPosition(position);
}

float LayoutGroup::PaddingAlong(LayoutAxis axis) const {
    return axis == Horizontal ? padding.Horizontal() : padding.Vertical();
}

float LayoutGroup::StartOffset(LayoutAxis axis, float contentLength) const {
    const float spare = Rect().Size()[axis] - PaddingAlong(axis) - contentLength;
    // Spare room is negative when the content is too long, which then sticks out by the same
    // shares: 140 centred in 100 starts at -20.
    return (axis == Horizontal ? padding.left : padding.top) + spare * ShareBefore(alignment, axis);
}

// Only asked of a group that is not dirty, so none of the children has gone.
bool LayoutGroup::HasInputChanged() const {
    return !std::ranges::equal(rectChildren, childSizes, {}, &RectObject::Size);
}

void LayoutGroup::RememberInput() {
    childSizes.clear();
    for (const auto* child : rectChildren) childSizes.push_back(child->Size());
}

void LinearLayoutGroup::CalculateHorizontal() {
    LayoutGroup::CalculateHorizontal();
    Calculate(Horizontal);
}

float LinearLayoutGroup::WantedLength(const RectObject& child, LayoutAxis axis) const {
    return SizingOf(axis) == ChildSize::Keep ? child.Size()[axis] : PreferredLengthOf(child, axis);
}

float LinearLayoutGroup::Gaps() const {
    // Without the lower bound, an empty group would count minus one gap.
    return spacing * std::max(0.0f, static_cast<float>(RectChildren().size()) - 1);
}

void LinearLayoutGroup::Calculate(LayoutAxis axis) {
    float length = axis == direction ? Gaps() : 0;
    for (const auto* child : RectChildren()) {
        const float wanted = WantedLength(*child, axis);
        // Lengths add up along the group, while across it the longest child decides: 30 and 50
        // with spacing 10 want 90 along and 50 across.
        length = axis == direction ? length + wanted : std::max(length, wanted);
    }
    SetPreferredLength(axis, length + PaddingAlong(axis));
}

void LinearLayoutGroup::LayOut(LayoutAxis axis) {
    const auto& children = RectChildren();
    const bool fills = SizingOf(axis) == ChildSize::Fill;
    const float room = Rect().Size()[axis] - PaddingAlong(axis);

    if (axis != direction) {
        for (auto* child : children) {
            const float length = fills ? room : WantedLength(*child, axis);
            PlaceChild(*child, axis, StartOffset(axis, length), length);
        }
        return;
    }

    // The preferred length already includes the padding, which StartOffset takes off itself, so it
    // is removed here.
    float offset = StartOffset(axis, fills ? room : PreferredLength(axis) - PaddingAlong(axis));
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectObject& child = *children[isReversed ? children.size() - 1 - i : i];
        // A room of 100 with three children and spacing 5 gives each (100 - 10) / 3 = 30.
        const float length = fills ? (room - Gaps()) / static_cast<float>(children.size()) : WantedLength(child, axis);
        PlaceChild(child, axis, offset, length);
        offset += length + spacing;
    }
}

void GridLayoutGroup::CalculateHorizontal() {
    LayoutGroup::CalculateHorizontal();
    SetPreferredLength(Horizontal, BlockLength(Horizontal) + padding.Horizontal());
}

void GridLayoutGroup::CalculateVertical() {
    SetPreferredLength(Vertical, BlockLength(Vertical) + padding.Vertical());
}

Vector2Int GridLayoutGroup::CellCount() const {
    constexpr float Tolerance = 0.01f;
    const int count = static_cast<int>(RectChildren().size());
    // One spacing is added because n cells have only n - 1 gaps: cells of 100 with spacing 10 fit
    // three times into 320, as 330 / 110. The tolerance keeps rounding from losing the last
    // column.
    const float room = Rect().Size().x - padding.Horizontal() + spacing.x + Tolerance;
    const int across = columns > 0 ? columns : std::max(1, int(room / std::max(1.0f, cellSize.x + spacing.x)));
    // Rounds up, so seven children in three columns take three rows.
    return {across, (count + across - 1) / across};
}

float GridLayoutGroup::BlockLength(LayoutAxis axis) const {
    return std::max(0.0f, static_cast<float>(CellCount()[axis]) * (cellSize + spacing)[axis] - spacing[axis]);
}

void GridLayoutGroup::LayOut(LayoutAxis axis) {
    const int across = CellCount().x;
    // The block is aligned as a whole, so a last row that is not full still starts at the first
    // column.
    const float start = StartOffset(axis, BlockLength(axis));
    int index = 0;
    for (auto* child : RectChildren()) {
        const int cell = axis == Horizontal ? index % across : index / across;
        PlaceChild(*child, axis, start + static_cast<float>(cell) * (cellSize + spacing)[axis], cellSize[axis]);
        ++index;
    }
}

}  // namespace engine
