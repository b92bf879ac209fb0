// The layout groups that share their area equally among their children: a balanced grid, a row and a column.
#pragma once

#include <functional>

#include "engine/canvas/LayoutGroup.h"

/// A centred grid with the largest cells that fit. With no area it places nothing.
class FlowLayoutGroup : public engine::LayoutGroup {
public:
    enum class ChildSizing { Flexible = 0, Square = 1 };

    ChildSizing childSizing = ChildSizing::Flexible;
    float spacing = 10;

    void CalculateHorizontal() override;
    void CalculateVertical() override { ArrangeChildren(); }
    void LayOutHorizontal() override { ArrangeChildren(); }
    void LayOutVertical() override { ArrangeChildren(); }

private:
    struct Grid {
        int columns;
        int rows;
        engine::Vector2 cell;
    };

    void ArrangeChildren() const;
    void ArrangeChildrenFlexible() const;
    void ArrangeChildrenSquare() const;
    /// Of the two balanced grids, the one whose cells score higher, each cell shaped from the space it has.
    void PlaceInBestGrid(const std::function<float(engine::Vector2)>& merit,
                         const std::function<engine::Vector2(engine::Vector2)>& shape) const;
    Grid GridOf(int columns, int rows, engine::Vector2 area) const;
};

/// One centred row of equal cells. With no area it places nothing.
class FlowHorizontalLayoutGroup : public engine::LayoutGroup {
public:
    float paddingMultiplier = 1;
    float spacing = 0;
    float maxChildWidth = 50;

    void CalculateHorizontal() override;
    void CalculateVertical() override { ArrangeChildren(); }
    void LayOutHorizontal() override { ArrangeChildren(); }
    void LayOutVertical() override { ArrangeChildren(); }

private:
    void ArrangeChildren() const;
};

/// One column of equal rows, without padding. With no area it places nothing.
class FlowVerticalLayoutGroup : public engine::LayoutGroup {
public:
    float spacing = 10;

    void CalculateVertical() override { LayOutVertical(); }
    void LayOutHorizontal() override;
    void LayOutVertical() override;
};
