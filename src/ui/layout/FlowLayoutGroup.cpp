/*
 * Places children by dividing the group's area into equal cells, as a grid, a row or a column.
 * Small functions do the arithmetic for one axis at a time, and spacing counts only between cells.
 * The grid and the row redo their whole placement in each layout pass, while the column sets
 * widths and heights separately.
 */
#include "ui/layout/FlowLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <functional>

using engine::Horizontal;
using engine::Vector2;
using engine::Vertical;

namespace {

bool HasArea(Vector2 size) {
    return size.x > 0 && size.y > 0;
}

int DivideUp(int count, int divisor) {
    // Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows. The divisor must not be 0.
    return (count + divisor - 1) / divisor;
}

/// The length of each of `count` cells that share `length`.
float CellLength(float length, int count, float spacing) {
    // For 320 shared by 3 cells with spacing 10, this is (320 - 20) / 3 = 100.
    return (length - spacing * static_cast<float>(count - 1)) / static_cast<float>(count);
}

/// Where cell `index` starts, when a run of `count` is centred in `length`.
float CellOffset(float length, int count, int index, float cell, float spacing) {
    // A run has one gap fewer than cells: 2 cells of 100 with spacing 10 make 210, so in 320 they
    // start at 55 and 165.
    const float run = static_cast<float>(count) * (cell + spacing) - spacing;
    return (length - run) / 2 + static_cast<float>(index) * (cell + spacing);
}

/// How many cells to put along a side that is `ratio` times as long as the other.
int CellsAlong(float ratio, int count) {
    constexpr float Most = 1e6f;
    // Ratio 2 with 6 children gives the root of 12, about 3.5, so 4. The lower bound keeps later
    // divisors above 0, and the upper one keeps the cast within int for a very thin area.
    return static_cast<int>(std::clamp(std::ceil(std::sqrt(ratio * static_cast<float>(count))), 1.0f, Most));
}

}  // namespace

void FlowLayoutGroup::CalculateHorizontal() {
    LayoutGroup::CalculateHorizontal();
    ArrangeChildren();
}

void FlowLayoutGroup::ArrangeChildren() const {
    if (childSizing == ChildSizing::Square) {
        ArrangeChildrenSquare();
    } else {
        ArrangeChildrenFlexible();
    }
}

void FlowLayoutGroup::ArrangeChildrenFlexible() const {
    PlaceInBestGrid([](Vector2 cell) { return cell.x * cell.y; }, [](Vector2 cell) { return cell; });
}

void FlowLayoutGroup::ArrangeChildrenSquare() const {
    const auto side = [](Vector2 cell) { return std::min(cell.x, cell.y); };
    PlaceInBestGrid(side, [side](Vector2 cell) { return Vector2(side(cell)); });
}

void FlowLayoutGroup::PlaceInBestGrid(const std::function<float(Vector2)>& merit,
                                      const std::function<Vector2(Vector2)>& shape) const {
    const int count = static_cast<int>(RectChildren().size());
    const Vector2 area = Rect().Size() - Vector2(padding.Horizontal(), padding.Vertical());
    if (count == 0 || !HasArea(area)) return;

    // One grid fixes its columns, the other its rows, and count gives the rest. For 6 children in
    // 200 by 100 with spacing 10, the first has 4 columns and 2 rows of 42.5 by 45, the second 3
    // columns and 2 rows of 60 by 45, so the second wins.
    const int byColumns = CellsAlong(area.x / area.y, count);
    const int byRows = CellsAlong(area.y / area.x, count);
    const Grid a = GridOf(byColumns, DivideUp(count, byColumns), area);
    const Grid b = GridOf(DivideUp(count, byRows), byRows, area);
    const auto [columns, rows, space] = merit(a.cell) >= merit(b.cell) ? a : b;
    const Vector2 cell = shape(space);

    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // The last row may be short and is centred by its own number: 5 children in 3 columns
        // leave 2 there.
        const int inRow = std::min(columns, count - row * columns);
        auto& child = *RectChildren()[i];
        PlaceChild(child, Horizontal, padding.left + CellOffset(area.x, inRow, i % columns, cell.x, spacing), cell.x);
        PlaceChild(child, Vertical, padding.top + CellOffset(area.y, rows, row, cell.y, spacing), cell.y);
    }
}

FlowLayoutGroup::Grid FlowLayoutGroup::GridOf(int columns, int rows, Vector2 area) const {
    return {columns, rows, {CellLength(area.x, columns, spacing), CellLength(area.y, rows, spacing)}};
}

void FlowHorizontalLayoutGroup::CalculateHorizontal() {
    LayoutGroup::CalculateHorizontal();
    ArrangeChildren();
}

void FlowHorizontalLayoutGroup::ArrangeChildren() const {
    const int count = static_cast<int>(RectChildren().size());
    const Vector2 area = Rect().Size() - paddingMultiplier * Vector2(padding.Horizontal(), padding.Vertical());
    if (count == 0 || !HasArea(area)) return;

    // The cap can leave the row narrower than the area: 3 children in 300 without spacing go from
    // 100 to 50 each, and CellOffset starts them at 75.
    const float width = std::min(maxChildWidth, CellLength(area.x, count, spacing));
    for (int i = 0; i < count; ++i) {
        auto& child = *RectChildren()[i];
        PlaceChild(child, Horizontal, paddingMultiplier * padding.left + CellOffset(area.x, count, i, width, spacing),
                   width);
        PlaceChild(child, Vertical, paddingMultiplier * padding.top, area.y);
    }
}

void FlowVerticalLayoutGroup::LayOutHorizontal() {
    if (!HasArea(Rect().Size())) return;

    for (auto* child : RectChildren()) PlaceChild(*child, Horizontal, 0, Rect().Size().x);
}

void FlowVerticalLayoutGroup::LayOutVertical() {
    const int count = static_cast<int>(RectChildren().size());
    if (count == 0 || !HasArea(Rect().Size())) return;

    // Rows and gaps fill the height exactly, so no centring offset is needed.
    const float height = CellLength(Rect().Size().y, count, spacing);
    for (int i = 0; i < count; ++i) {
        PlaceChild(*RectChildren()[i], Vertical, static_cast<float>(i) * (height + spacing), height);
    }
}
