/*
 * Checks the overlays that guide a player: a mask that leaves one target pressable, fingers that
 * travel between points, and when an overlay goes away. The pieces stand on the bare canvas of
 * InterfaceTest and are moved on by steps and waits. Finger positions are compared in canvas
 * units, so world targets are first converted through the UI.
 */
#include "ui/InterfaceTest.h"
#include "ui/tutorial/TutorialViewPath.h"

namespace {

using TutorialTest = InterfaceTest;

TEST_F(TutorialTest, AMaskLetsOnlyItsTargetBePressedEvenAboveABanner) {
    auto& framed = AddButton(content, {150, 90, anchor::Bottom});
    auto& other = AddButton(content, {-150, 90, anchor::Bottom});
    auto& mask = kit::TutorialMask(content, "Mask");
    engine::Heard framedClicks(framed.onClicked), otherClicks(other.onClicked);
    Step();
    // The banner's place is made before the mask is shown, so the mask must find the button where
    // it is now, not where it was laid out.
    ui.ShowBannerPlace(100);
    mask.Show(framed.Object());
    Wait(0.3f);

    EXPECT_THAT(screen.LocalToScreen(*mask.mask), IsNear(PixelOf(framed), 0.5f));
    // The hole is 25 units larger than the 200 by 100 button in each direction.
    EXPECT_EQ(mask.mask->Size(), Vector2(225, 125));
    Tap(other);
    Tap(framed);
    EXPECT_FALSE(otherClicks);
    EXPECT_TRUE(framedClicks);

    mask.SetSize({50, 50});
    Step();
    EXPECT_EQ(mask.mask->Size(), Vector2(50));

    mask.Hide();
    Wait(0.3f);
    Tap(other);
    EXPECT_TRUE(otherClicks);
}

TEST_F(TutorialTest, TheMergeFingerTurnsAroundOnSlowFramesAndLeavesWithItsTarget) {
    auto& from = root.AddChild("From", {-2, 0, 0});
    auto& to = root.AddChild("To", {2, 0, 0});
    auto& view = kit::MergeFinger(content, "Merge");
    // Frames of 0.1 s make the finger move in large strides, so it must turn around even when no
    // frame lands right on a target.
    input.seconds = 0.1f;
    Step();
    view.SetTargets(from, to);
    view.Show();

    const auto reaches = [&](const SceneObject& goal) {
        // Gives up after 40 frames, which is 4 seconds at this frame length. Coming within 5
        // canvas units counts as arrival.
        for (int frame = 0; frame < 40; ++frame) {
            Step();
            if (glm::distance(view.finger->AnchoredPosition(), ui.CanvasPointOf(goal.Position())) < 5) return true;
        }
        return false;
    };
    // The order matters: the finger has to get to the far end first and then come back.
    EXPECT_TRUE(reaches(to));
    EXPECT_TRUE(reaches(from));

    to.Destroy();
    Wait(0.6f);
    EXPECT_FALSE(view.Object().IsActive());
}

TEST_F(TutorialTest, OnlyATapOnTheSceneClosesAnOverlayThatClosesItself) {
    auto& button = AddButton(content);
    auto& view = kit::TapFinger(content, "Tap");
    view.autoClose = true;
    Step();
    view.Show();
    Wait(view.duration * 1.5f);
    EXPECT_GT(view.clickSplash->LocalScale().x, 0.9f);

    // A tap that a button takes must leave the overlay open; the one at (10, 10) misses the button
    // and closes it.
    Tap(button);
    EXPECT_FALSE(view.IsHidden());
    TapAt({10, 10});
    Wait(0.3f);
    EXPECT_FALSE(view.IsPlaying());
}

TEST_F(TutorialTest, PathFingersVisitTheirPoints) {
    // The return type is spelled out because a deduced one would drop the reference, and the
    // callers watch the live finger.
    const auto add = [&](TutorialViewPath& view) -> RectObject& {
        for (const Vector2 point : {Vector2(0, 0), Vector2(100, 100), Vector2(200, 0)}) {
            view.points.emplace_back(kit::Group(view, "Point", point));
        }
        view.finger = kit::Group(view, "Finger", {});
        return *view.finger;
    };
    const auto& curve = add(kit::Group(content, "Move").Add<TutorialViewMove>());
    const auto& slide = add(kit::Group(content, "Slide").Add<TutorialViewSlideHorizontal>());
    const auto& cut = add(kit::Group(content, "Cut").Add<TutorialViewCut>());

    Wait(0.5f);
    EXPECT_THAT(curve.AnchoredPosition(), IsNear(Vector2(100, 100), 10));
    // The slide keeps to y 0 although the middle point is at 100. Both its checks fit a steady 200
    // units per second there and back: x is 100 after 0.5 s, 200 after 1 s and 50 after 1.75 s.
    EXPECT_THAT(slide.AnchoredPosition(), IsNear(Vector2(100, 0), 10));
    Wait(1.25f);
    EXPECT_THAT(slide.AnchoredPosition(), IsNear(Vector2(50, 0), 10));
    EXPECT_GT(cut.AnchoredPosition().x, 170);
}

}  // namespace
