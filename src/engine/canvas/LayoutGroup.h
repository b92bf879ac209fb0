// Components that arrange the child rectangles of their object: the base, rows, columns and grids.
#pragma once

#include <vector>

#include "engine/canvas/Layout.h"

namespace engine {

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
    bool operator==(const Padding&) const = default;
};

/// Its hooks are those of LayoutController. It lays out again when its size, its children or their sizes change.
class LayoutGroup : public LayoutController, public LayoutSource {
public:
    Padding padding;
    /// Where the children gather when there is room to spare.
    Vector2 alignment = anchor::Center;

    /// Gathers RectChildren: an override calls it first.
    void CalculateHorizontal() override;

    float PreferredLength(LayoutAxis axis) const override { return preferredSize[axis]; }

protected:
    void OnChildrenChanged() override { MarkDirty(); }

    /// The active children that do not ignore layout, in order. Valid during the hooks.
    const std::vector<RectObject*>& RectChildren() const { return rectChildren; }

    /// `offset` runs from the group's left or top edge to the child's.
    void PlaceChild(RectObject& child, LayoutAxis axis, float offset, float length) const;
    void SetPreferredLength(LayoutAxis axis, float length) { preferredSize[axis] = length; }
    float PaddingAlong(LayoutAxis axis) const;
    /// The offset at which content of this length starts, given the padding and the alignment.
    float StartOffset(LayoutAxis axis, float contentLength) const;

private:
    bool HasInputChanged() const override;
    void RememberInput() override;

    std::vector<RectObject*> rectChildren;
    std::vector<Vector2> childSizes;
    Vector2 preferredSize;
};

/// What rows and columns share.
class LinearLayoutGroup : public LayoutGroup {
public:
    enum class ChildSize {
        /// Each child keeps the length it has.
        Keep,
        /// Labels and groups get the length they ask for.
        Preferred,
        /// Along the group the children share its length equally; across it each takes all of it.
        Fill,
    };

    float spacing = 0;
    ChildSize childWidth = ChildSize::Keep;
    ChildSize childHeight = ChildSize::Keep;
    /// The first child stands at the right or the bottom.
    bool isReversed = false;

    void CalculateHorizontal() override;
    void LayOutHorizontal() override { LayOut(Horizontal); }
    void CalculateVertical() override { Calculate(Vertical); }
    void LayOutVertical() override { LayOut(Vertical); }

protected:
    explicit LinearLayoutGroup(LayoutAxis direction) : direction(direction) {}

private:
    ChildSize SizingOf(LayoutAxis axis) const { return axis == Horizontal ? childWidth : childHeight; }
    float WantedLength(const RectObject& child, LayoutAxis axis) const;
    float Gaps() const;
    void Calculate(LayoutAxis axis);
    void LayOut(LayoutAxis axis);

    LayoutAxis direction;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(Horizontal) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(Vertical) {}
};

/// Equal cells, filled row by row from the top left.
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    /// 0 for as many as fit.
    int columns = 0;

    void CalculateHorizontal() override;
    void LayOutHorizontal() override { LayOut(Horizontal); }
    void CalculateVertical() override;
    void LayOutVertical() override { LayOut(Vertical); }

private:
    /// Columns and rows in use.
    Vector2Int CellCount() const;
    float BlockLength(LayoutAxis axis) const;
    void LayOut(LayoutAxis axis);
};

}  // namespace engine
