/*
 * Builds small trees of rects under a screen and checks where groups and fitters put them. Each
 * test changes something, lets Step run a frame of layout, then reads positions and sizes.
 * Positions count from the parent's centre with y upward, so a 400 by 100 row spans -200 to 200
 * and -50 to 50.
 */
#include "CanvasFixture.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/LayoutGroup.h"

namespace engine {
namespace {

using LayoutTest = CanvasFixture;

TEST_F(LayoutTest, ARowFollowsItsChildrenAndRestsWhileNothingChanges) {
    struct CountedRow : HorizontalLayoutGroup {
        void CalculateVertical() override { ++passes; }
        int passes = 0;
    };
    auto& rect = screen.AddRect("Row", {}, {400, 100});
    auto& row = rect.Add<CountedRow>();
    row.spacing = 10;
    row.padding = {.left = 20, .top = 5};
    row.alignment = anchor::TopLeft;
    auto& first = rect.AddRect("First", {}, {100, 40});
    auto& badge = rect.AddRect("Badge", {7, 7}, {30, 30});
    badge.Add<IgnoreLayout>();
    auto& last = rect.AddRect("Last", {}, {60, 20});
    Step();
    // First's left edge is at -200 + 20, so its centre is at -130, and its y is 50 - 5 - 20 = 25.
    // Last starts 10 after First, at -70. Badge takes no slot and keeps its own place.
    EXPECT_THAT(first.LocalPosition(), IsNear(-130, 25));
    EXPECT_THAT(last.LocalPosition(), IsNear(-40, 35));
    EXPECT_THAT(badge.LocalPosition(), IsNear(7, 7));

    const int passes = row.passes;
    Step(3);
    EXPECT_EQ(row.passes, passes);

    first.SetSize({120, 40});
    Step();
    EXPECT_THAT(last.LocalPosition(), IsNear(-20, 35));

    first.Destroy();
    CanvasSystem::ForceLayout();
    Step();
    EXPECT_THAT(last.LocalPosition(), IsNear(-150, 35));
}

TEST_F(LayoutTest, NestedGroupsAndWrappedTextSettleInOneFrame) {
    auto& rect = screen.AddRect("Column", {}, {200, 0});
    auto& column = rect.Add<VerticalLayoutGroup>();
    column.childWidth = LinearLayoutGroup::ChildSize::Fill;
    column.childHeight = LinearLayoutGroup::ChildSize::Preferred;
    rect.Add<ContentSizeFitter>(false, true);
    auto& label = rect.AddRect("Text").Add<Label>("One", 40);
    label.SetWrapping(true);
    auto& cells = rect.AddRect("Grid");
    auto& grid = cells.Add<GridLayoutGroup>();
    grid.cellSize = {60, 50};
    grid.spacing = {10, 10};
    for (int i = 0; i < 4; ++i) cells.AddRect("Cell");
    Step();
    // Three cells of 60 with two gaps of 10 just fill the width of 200, so the fourth opens a
    // second row: 50 + 10 + 50 = 110.
    EXPECT_THAT(rect.Size(), IsNear(200, 40 + 110));
    EXPECT_THAT(cells.Children()[2]->LocalPosition(), IsNear(70, 30));
    EXPECT_THAT(cells.Children()[3]->LocalPosition(), IsNear(-70, -30));

    label.SetText("Something wrapping");
    cells.Children()[3]->SetActive(false);
    Step();
    // The longer text needs more height, and the inactive cell gives up its place, which leaves
    // one row of 50.
    EXPECT_THAT(rect.Size(), IsNear(200, 86.4f + 50));
}

TEST_F(LayoutTest, AnAspectFitterFollowsItsParent) {
    auto& frame = screen.AddRect("Frame", {}, {400, 400});
    auto& video = frame.AddRect("Video");
    auto& fitter = video.Add<AspectFitter>(AspectFitter::Mode::FitInParent, 2.0f);
    Step();
    EXPECT_THAT(video.Size(), IsNear(400, 200));

    frame.SetSize({400, 100});
    Step();
    EXPECT_THAT(video.Size(), IsNear(200, 100));

    // A ratio of 0 leaves the last size standing.
    fitter.SetRatio(0);
    Step();
    EXPECT_THAT(video.Size(), IsNear(200, 100));
}

}  // namespace
}  // namespace engine
