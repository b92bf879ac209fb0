/*
 * Checks the numbers behind small widgets: bar fills, gift slots, rising score texts, list
 * elements that shrink at the edges, and layouts that size or place their children. Each piece is
 * built with known sizes, given a frame or a direct update call, and then measured. AddLayout
 * serves the layout tests by making a box with 20 by 20 children, and PlaceOf packs a child's
 * centre and size into one vector so that a single distance check covers both.
 */
#include "ui/InterfaceTest.h"
#include "ui/layout/FitToChildrenSize.h"
#include "ui/layout/FitToTextSize.h"
#include "ui/layout/FlowLayoutGroup.h"
#include "ui/layout/StaticHorizontalLayoutGroup.h"
#include "ui/widgets/CollectableProgressBar.h"
#include "ui/widgets/HideOutsideScrollRectHorizontally.h"
#include "ui/widgets/ScoreTextSpawner.h"

namespace {

class WidgetsTest : public InterfaceTest {
protected:
    template <class Layout>
    Layout& AddLayout(Vector2 size, int children) {
        auto& rect = content.AddRect("Layout", {}, size);
        // The children come before the layout component, so they are already there when it wakes.
        for (int i = 0; i < children; ++i) rect.AddRect("Child", {}, {20, 20});
        return rect.Add<Layout>();
    }

    /// Centre and size.
    static engine::Vector4 PlaceOf(const Component& layout, int child) {
        const auto& rect = *layout.Object().Children().at(child)->AsRect();
        return {Vector2(rect.LocalPosition()), rect.Size()};
    }
};

TEST_F(WidgetsTest, ASlicedBarFillsAndThinsWhenNearlyEmpty) {
    auto& bar = kit::Bar(content, {}, {300, 40});
    const struct {
        float value, anchor, height;
    } cases[] = {{0, 0, 0.5f}, {0.035f, 0.035f, 0.75f}, {0.5f, 0.5f, 1}, {7, 1, 1}, {NAN, 0, 0.5f}};
    for (const auto& [value, anchor, height] : cases) {
        bar.UpdateFillNow(value);
        EXPECT_FLOAT_EQ(bar.fill->Rect().AnchorMax().x, anchor) << value;
        EXPECT_FLOAT_EQ(bar.fill->Rect().LocalScale().y, height) << value;
    }

    bar.SetDirection(ProgressBar::Direction::RightToLeft);
    bar.UpdateFillAnimated(0.9f);
    Step(4);
    // Asked for while the fill toward 0.9 is still running, so the later target must win. From
    // right to left the fill begins at 1 - 0.25 = 0.75.
    bar.UpdateFillAnimated(0.25f);
    Wait(1);
    EXPECT_FLOAT_EQ(bar.fill->Rect().AnchorMin().x, 0.75f);
    EXPECT_EQ(bar.fill->GetColor(), palette::Gold);

    bar.SetType(ProgressBar::Type::Filled);
    bar.UpdateFillAnimated(0.6f);
    // No frame runs in between: this type takes the value at once even from the animated call.
    EXPECT_EQ(bar.fill->FillAmount(), 0.6f);
}

TEST_F(WidgetsTest, GiftSlotsFillInOrderAndTheirPillGrowsUpToItsLimit) {
    auto& bar = kit::GiftBar(content, {}, 300);
    Step();
    bar.CreateItems(3);
    // More than the three slots there are, which must do no harm; the next call lowers the count
    // so that only the first icon stays lit.
    bar.UpdateItems(5);
    bar.UpdateItems(1);
    bar.PopupLastCollected();
    Step(5);

    const auto slots = bar.Object().FindAllInChildren<CollectableProgressBarItem>();
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_TRUE(slots[0]->icon->Object().IsActive());
    EXPECT_FALSE(slots[1]->icon->Object().IsActive());
    EXPECT_GT(slots[2]->Object().LocalScale().x, 1);
    const auto& pill = *bar.Object().Parent()->AsRect();
    EXPECT_THAT(pill.Size().x, testing::AllOf(testing::Gt(200), testing::Lt(260)));

    bar.CreateItems(12);
    Step(2);
    // Twelve and not fifteen: creating items replaces the earlier three. The pill now stops at its
    // limit of 300.
    EXPECT_EQ(bar.Object().Children().size(), 12u);
    EXPECT_NEAR(pill.Size().x, 300, 0.01);
}

TEST_F(WidgetsTest, AScoreTextRisesWithTheCameraAndDestroysItself) {
    auto& spawner = root.AddChild("Spawner").Add<ScoreTextSpawner>();
    spawner.scoreTextWorldPrefab = {"Score", [](SceneObject & object) -> auto& {auto& score = object.Add<ScoreText>();
    score.text = object.AddRect("Text").Add<engine::Label>();
    return score;
}
};  // namespace
// Still inside the test; the step lets the spawner wake before it is used.
Step();
const Ref usual(spawner.ShowWorldText({1, 0, 0}, "+3", -5));
const Ref high(spawner.ShowWorldText({1, 0, 0}, "+3", 5));
// Moved after the texts have appeared, so they must follow the camera's rise of 100. On top of
// that the height of 5 gives 105, while the negative one gives a rise of 2, hence 102.
camera.Object().SetPosition({0, 100, -20});

Wait(0.46f);
EXPECT_THAT(usual->Object().Position(), IsNear(Vector3(1, 102, 0), 0.1f));
EXPECT_THAT(high->Object().Position(), IsNear(Vector3(1, 105, 0), 0.1f));
EXPECT_GT(usual->Object().Forward().z, 0.9f);
Wait(0.1f);
// The reference turns false when its text is destroyed, so nobody has to remove it.
EXPECT_FALSE(usual);
}

TEST_F(WidgetsTest, ListElementsShrinkTowardTheEdges) {
    auto& hider = AddLayout<HideOutsideScrollRectHorizontally>({100, 400}, 1);
    auto& element = *hider.Object().Children()[0];
    hider.scrollRect = hider.Rect();
    hider.elements = {element};
    hider.topOffset = 100;
    hider.bottomOffset = 40;

    // The edges are at 200 and -200, and an element grows to full size over the offset inside
    // them. At 150 that is (200 - 150) / 100 = 0.5, and at -190 it is (200 - 190) / 40 = 0.25.
    // Beyond an edge the scale is 0.
    for (const auto& [y, scale] : {std::pair{210.0f, 0.0f}, {150, 0.5f}, {0, 1}, {-190, 0.25f}, {-300, 0}}) {
        element.SetLocalPosition({0, y, 0});
        Step();
        EXPECT_NEAR(element.LocalScale().x, scale, 0.01f) << y;
    }
}

TEST_F(WidgetsTest, FlowLayoutsShareTheirArea) {
    auto& flexible = AddLayout<FlowLayoutGroup>({300, 100}, 7);
    auto& square = AddLayout<FlowLayoutGroup>({300, 100}, 7);
    square.childSizing = FlowLayoutGroup::ChildSizing::Square;
    auto& flat = AddLayout<FlowLayoutGroup>({300, 0}, 2);
    auto& row = AddLayout<FlowHorizontalLayoutGroup>({500, 80}, 2);
    auto& column = AddLayout<FlowVerticalLayoutGroup>({100, 110}, 2);
    auto& fixed = AddLayout<StaticHorizontalLayoutGroup>({}, 3);
    // A hidden child must take no room: the last one is centred at 30, where counting the hidden
    // one would put it at 50.
    fixed.Object().Children()[0]->SetActive(false);
    Step();

    using Place = engine::Vector4;
    // With gaps of 10, seven children in 300 by 100 make four columns of (300 - 30) / 4 = 67.5 and
    // two rows of (100 - 10) / 2 = 45. The lower row of three is centred, so child 5 is at x 0.
    // Squares of 45 fit five to a row, 265 wide, which puts child 4 at 110. The box without height
    // leaves its children as they were.
    const std::pair<Place, Place> cases[] = {
        {PlaceOf(flexible, 0), {-116.25f, 27.5f, 67.5f, 45}},
        {PlaceOf(flexible, 5), {0, -27.5f, 67.5f, 45}},
        {PlaceOf(square, 4), {110, 27.5f, 45, 45}},
        {PlaceOf(square, 5), {-27.5f, -27.5f, 45, 45}},
        {PlaceOf(flat, 1), {0, 0, 20, 20}},
        {PlaceOf(row, 1), {25, 0, 50, 80}},
        {PlaceOf(column, 1), {0, -30, 100, 50}},
        {PlaceOf(fixed, 2), {30, 0, 20, 20}},
    };
    for (const auto& each : cases) EXPECT_THAT(each.first, IsNear(each.second, 0.01f)) << "case " << &each - cases;
}

TEST_F(WidgetsTest, FittersFollowTextAndChildren) {
    auto& group = AddLayout<FitToChildrenSize>({500, 500}, 2);
    auto& far = *group.Object().Children()[1]->AsRect();
    far.SetAnchoredPosition({100, 0}).SetLocalScale(2);
    group.fitType = FitToChildrenSize::FitType::AllChildren;
    group.UpdateSize();
    // The group's own 500 box counts among the measured ones until it is ignored, so the first
    // update changes nothing.
    EXPECT_EQ(group.Rect().Size(), Vector2(500));
    group.childrenToIgnore = {group.Rect()};
    group.UpdateSize();
    // The far child is scaled to 40 and spans 80 to 120, the near one -10 to 10. Together that is
    // 130 wide and 40 high.
    EXPECT_EQ(group.Rect().Size(), Vector2(130, 40));

    auto& fitter = AddLayout<FitToTextSize>({7, 7}, 0);
    auto& label = fitter.Object().Add<engine::Label>();
    fitter.orientation = FitToTextSize::OrientationType::Horizontal;
    fitter.autoUpdate = true;
    Step();
    // An empty label must not collapse the box.
    EXPECT_EQ(fitter.Rect().Size(), Vector2(7));
    label.SetMargins({.left = 30});
    label.SetText("1250");
    Step();
    // Only the width follows the text, with the left margin of 30 added; the height keeps its 7.
    EXPECT_THAT(fitter.Rect().Size(), IsNear(Vector2(label.TextBounds().Width() + 30, 7), 0.01f));
}

}  // namespace
