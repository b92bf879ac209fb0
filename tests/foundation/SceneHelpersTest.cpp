/*
 * Checks the helpers for cameras, canvases, lists, tweens and hierarchies against a tiny scene
 * with positions that can be worked out by hand. The fixture gives the tests that use it a camera
 * at (0, 5, -10), a canvas and a marker prefab. Tests add their own objects below the root, step
 * frames where a result needs time, and compare with exact or nearly exact numbers.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/ScrollView.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/RenderTarget.h"
#include "foundation/Utilities.h"
#include "foundation/scene/AssetsExtensions.h"
#include "foundation/scene/ComponentExtensions.h"
#include "foundation/scene/TweenHelpers.h"
#include "support/EngineTest.h"
#include "support/Near.h"

namespace {

struct Marker : Component {};

struct Ground : engine::Drawable {
    // Four units wide in x and eight deep in z, with a height from 1 to 3. The texture mapping
    // test takes its numbers from these bounds.
    engine::Bounds WorldBounds() const override { return {{-2, 1, 0}, {2, 3, 8}}; }
    void Submit(engine::RenderQueue&) const override {}
};

class SceneHelpersTest : public EngineTest {
protected:
    /// 300 units of content in a view of 100, with its top at the view's.
    engine::ScrollView& AddList() {
        auto& view = canvas.Rect().AddRect("List", {}, {100, 100}).Add<engine::ScrollView>();
        view.content = view.Rect().AddRect("Content", {}, {100, 300});
        view.content->SetAnchor(engine::anchor::Top).SetPivot(engine::anchor::Top);
        return view;
    }

    // Anchored to the content's top, so a negative y is the distance down from it: an item at -150
    // needs the content moved up by 150.
    static RectObject& AddItem(engine::ScrollView& list, float y) {
        return list.content->AddRect("Item", {0, y}).SetAnchor(engine::anchor::Top);
    }

    const Prefab<Marker> marker{"Marker", [](SceneObject& object) -> Marker& { return object.Add<Marker>(); }};
    engine::Camera& camera = root.AddChild("Camera", {0, 5, -10}).Add<engine::Camera>();
    engine::Canvas& canvas = root.AddRect("Canvas").Add<engine::Canvas>();
};

// The point at 1.05 of the view's width lies outside the edge at 1, but inside a margin of 0.1,
// which reaches to 1.1. The point at z = -20 is behind the camera at z = -10, and no margin lets
// it in.
TEST_F(SceneHelpersTest, VisibilityHasAMarginAndExcludesWhatIsBehind) {
    const Vector3 justOutside = camera.ViewportToWorldPoint({1.05f, 0.5f, 10});
    EXPECT_FALSE(CameraExtensions::IsVisibleIn(camera, justOutside));
    EXPECT_TRUE(Utilities::FindIfVisibleInCamera(camera, justOutside, 0.1f));
    EXPECT_FALSE(Utilities::FindIfVisibleInCamera(camera, {0, 5, -20}, 0.1f));
    EXPECT_NEAR(Utilities::CameraWidthInWorldSpace(camera, -10), Utilities::GetCameraPlane(camera, 0).x, 1e-4f);
}

// The ray starts at the near plane and runs along z at height 5. For a wall at -15 it would have
// to go back by 5 + nearClip; going that far ahead instead, from -10 + nearClip, ends at -5 + 2 *
// nearClip. A wall only 0.2 behind the camera gives the zero vector.
TEST_F(SceneHelpersTest, APlaneAheadIsMetAndOneFarBehindIsMirrored) {
    const Vector2 center{270, 480};
    const auto wallAt = [&](float z) { return CameraExtensions::GetPlanePoint(camera, {{0, 0, -1}, z}, center); };
    EXPECT_THAT(wallAt(3), Near(0, 5, 3));
    EXPECT_THAT(wallAt(-10.2f), Near(0, 0, 0));
    EXPECT_THAT(wallAt(-15), Near(0, 5, -5 + 2 * camera.nearClip));
    EXPECT_THAT(CameraExtensions::GetGroundPlanePoint(camera, center), Near(0, 0, 0)) << "parallel";

    MoveMouse(center, false);
    // Here the plane is a normal, which need not have unit length, and a point on it. A plane
    // behind the camera gives no result, unlike the mirrored point above.
    EXPECT_THAT(CameraExtensions::PointerRayAndPlaneIntersection(camera, {0, 0, 7}, {1, 1, 3}),
                testing::Optional(Near(0, 5, 3)));
    EXPECT_FALSE(CameraExtensions::PointerRayAndPlaneIntersection(camera, {0, 0, 7}, {1, 1, -15}));
}

TEST_F(SceneHelpersTest, BothCanvasConversionsAgree) {
    Step();
    // A quarter of the canvas right of its centre and a quarter below it. On a canvas of 720 by
    // 1280 units that is (180, -320).
    const Vector3 point = camera.ViewportToWorldPoint({0.75f, 0.25f, 10});
    const auto expected = Near(Vector2(180, -320), 0.1f);
    EXPECT_THAT(UIExtensions::WorldToCanvasPosition(canvas.Rect(), camera, point), expected);
    EXPECT_THAT(UIExtensions::WorldToCanvasPosition(canvas, canvas.Rect(), camera, point), expected);
}

TEST_F(SceneHelpersTest, SnapsBringAnItemToTheTopAndStopAtTheEndOfTheContent) {
    auto& list = AddList();
    Step();
    Utilities::SnapVerticallyNow(list, AddItem(list, -150));
    EXPECT_THAT(list.content->AnchoredPosition(), Near(Vector2(0, 150), 0.1f));

    // Stopped game time must not hold the snaps up, so the waits below also show that they run on
    // unscaled time.
    Time::SetScale(0);
    UIExtensions::SnapAnimated(list, AddItem(list, -10), 1, Ease::Linear);
    // Starts while the first snap has most of its second left. If both kept running, the longer
    // one would finish last and leave the content at 10 instead of 60.
    Utilities::SnapVerticallyAnimated(list, AddItem(list, -60), 0.2f, Ease::Linear);
    Wait(1.5f);
    EXPECT_NEAR(list.content->AnchoredPosition().y, 60, 0.1f) << "the second snap replaces the first";

    // Content of 300 in a view of 100 can scroll by 200 at most, short of the 290 asked for. At
    // 230 units a second from 60, the limit is met after about 0.61 seconds, so by 0.8 the tween
    // must have ended early.
    Utilities::SnapVerticallyAnimated(list, AddItem(list, -290), 1, Ease::Linear);
    Wait(0.8f);
    EXPECT_FALSE(tween::IsPlaying(list));
    EXPECT_NEAR(list.content->AnchoredPosition().y, 200, 5);
}

TEST_F(SceneHelpersTest, PopupsPeakAfterAThirdAndSettle) {
    auto& icon = root.AddChild("Icon");
    auto& image = canvas.Rect().AddRect("Image").Add<engine::Image>();
    image.Object().SetLocalScale(2);
    // Two frames of 0.05 make 0.1 seconds, a third of the 0.3 the effects last; five more pass the
    // end.
    input.seconds = 0.05f;
    TweenHelpers::DOPopupAnimation(icon, 0.3f, 1.5f);
    // The peak is a factor of the scale the object has: 2 goes to 3 and back to 2, not to 1. The
    // two popup helpers take duration and peak in opposite orders.
    TweenHelpers::DOPopup(image.Object(), 1.5f, 0.3f);
    TweenHelpers::DOBlinkColor(image, engine::colors::Red, 0.3f);
    Step(2);
    EXPECT_THAT((Vector3{icon.LocalScale().x, image.Object().LocalScale().x, image.GetColor().g}), Near(1.5f, 3, 0));
    Step(5);
    EXPECT_THAT((Vector3{icon.LocalScale().x, image.Object().LocalScale().x, image.GetColor().g}), Near(1, 2, 1));
}

TEST_F(SceneHelpersTest, TheNearestIsTheFirstOfEquals) {
    std::vector<Ref<Marker>> markers;
    EXPECT_FALSE(Utilities::FindClosest(markers, Vector3()));
    // Two pairs lie equally far from the origin, so the order in the list decides: -1 comes before
    // 1, and 5 before -5.
    for (const float x : {5.0f, -1.0f, 1.0f, -5.0f}) markers.push_back(marker.Instantiate({{x, 0, 0}}));

    using namespace ListExtensions;
    EXPECT_EQ(Utilities::FindClosest(markers, Vector3()), markers[1]);
    EXPECT_EQ(Utilities::FindClosest(markers, *markers[3]), markers[3]);
    EXPECT_EQ(GetFurthest(markers, {}), markers[0]);
    // Markers that meet the condition are left out. Without -1 and -5, the nearest is the one at
    // 1.
    EXPECT_EQ(GetClosest(markers, {}, [](const Marker& m) { return PositionOf(m).x < 0; }), markers[2]);
    // The function replaces the position that is measured: -5 counts as 5, one unit from 4, while
    // the marker really nearest to 4 counts as -5.
    EXPECT_EQ(GetClosest(markers, {4, 0, 0}, [](const Marker& m) { return -PositionOf(m); }), markers[3]);
    EXPECT_THAT(Utilities::FindClosest(std::vector<Vector3>{{3, 0, 0}, {0, 2, 0}}, Vector3()), Near(0, 2, 0));
}

TEST_F(SceneHelpersTest, HierarchyWalks) {
    auto& top = root.AddChild("a");
    auto& leaf = top.AddChild("b").AddChild("c");
    top.AddChild("d").Add<Marker>();
    // Reversing puts children before their parent but keeps siblings in order: c moves ahead of b,
    // and d stays last.
    for (const bool isReversed : {false, true}) {
        std::string order;
        TransformExtensions::ForEachChildRecursively(
            top, [&](SceneObject& object) { order += object.Name(); }, isReversed);
        EXPECT_EQ(order, isReversed ? "cbd" : "bcd");
    }
    const auto isLeaf = [](const SceneObject& object) { return object.Children().empty(); };
    EXPECT_EQ(TransformExtensions::FindChildRecursive(top, isLeaf), &leaf);
    // Only direct children are looked at, so b, which has a child, is passed over for d. The
    // recursive search above goes down into b first and finds c.
    EXPECT_EQ(TransformExtensions::FindChild(top, isLeaf)->Name(), "d");
    EXPECT_EQ(&Utilities::GetRootTransform(leaf), &top);
    // The marker on the top object itself must not be counted, only the one on d.
    EXPECT_EQ(ComponentExtensions::GetComponentsInTopChildren<Marker>(top.Add<Marker>()).size(), 1u);
}

// Thirteen does not divide a full turn evenly, so a count that came from adding up angles could be
// one off. The last copy sits at the radius along x, 1 + 3 = 4, and at height 0.5, whatever height
// the centre has.
TEST_F(SceneHelpersTest, ARingHasExactlyTheCopiesAskedFor) {
    ComponentExtensions::InstantiateAroundPoint(marker, {1, 9, 2}, 3, 13);
    const auto ring = root.FindAllInChildren<Marker>();
    ASSERT_EQ(ring.size(), 13u);
    EXPECT_THAT(ring.back()->Object().Position(), Near(4, 0.5f, 2));
}

// A key alone is not enough: text stored under "gift" is no asset reference. Once a prefab has the
// same key, a lookup for the base component type finds it too.
TEST_F(SceneHelpersTest, TheCatalogueFindsAnAssetByKeyAndType) {
    root.AddChild("Texts").Add<ResourceLocator>().Add("gift", std::string("A gift"));
    EXPECT_FALSE(AssetsExtensions::IsAssetReferenceExists({"gift"}));

    auto& templates = root.AddChild("Templates").Add<ResourceLocator>();
    templates.Add("gift", marker);
    EXPECT_TRUE(AssetsExtensions::IsAssetReferenceExists({"gift"}));
    EXPECT_EQ(AssetsExtensions::TryGetResourceLocator<Prefab<Component>>("gift"), &templates);
}

TEST_F(SceneHelpersTest, ABodyTurnsTheShortWay) {
    auto& body = root.AddChild("Body").Add<engine::RigidBody>(Vector3(1));
    body.Object().SetLocalEuler({0, 0, 10});
    input.seconds = 0.02f;
    Step();
    // The direction points to -90 degrees. From 10 the short way is -100, and half of it leads to
    // -40, read back as 320; the long way over 270 would give 140.
    Utilities::RotateTowardsDirection(body, {0, -1}, 0.5f, 0);
    Step();
    EXPECT_NEAR(body.Object().LocalEuler().z, 320, 0.01f);
}

// On the ground's bounds, x = 1 is 3 of 4 units along, or 0.75, and z = 99 is held at 1. The point
// (-0.9, 2.1) falls on 2.2 and 4.2 and is cut to pixel (2, 4). The way back gives that pixel's
// lower corner, at the middle height of the bounds.
TEST_F(SceneHelpersTest, GroundPointsMapOntoATexture) {
    const auto& ground = root.AddChild("Ground").Add<Ground>();
    EXPECT_THAT(DrawExtensions::WorldToUV({1, 50, 99}, ground), Near(0.75f, 1));
    EXPECT_EQ(DrawExtensions::World2ToPixel({-0.9f, 2.1f}, ground, 8, 16), Vector2Int(2, 4));
    EXPECT_THAT(DrawExtensions::PixelToWorld({2, 4}, ground, 8, 16), Near(-1, 2, 2));
}

TEST(DrawExtensionsTest, ColoursAreNearOnlyWhenEveryChannelIsStrictlyWithinTheBound) {
    using DrawExtensions::IsColorsApproximatelyEqual;
    const engine::Color32 grey{100, 100, 100, 100};
    EXPECT_TRUE(IsColorsApproximatelyEqual(grey, {97, 103, 100, 100}, 4));
    EXPECT_FALSE(IsColorsApproximatelyEqual(grey, {97, 103, 100, 100}, 3));
    EXPECT_FALSE(IsColorsApproximatelyEqual(grey, {100, 100, 100, 96}, 4)) << "alpha counts";
    // A bound of 0 makes even a colour and itself count as different, because a difference of 0 is
    // not below 0.
    EXPECT_FALSE(IsColorsApproximatelyEqual(grey, grey, 0));
    EXPECT_FALSE(DrawExtensions::IsColorsEqual(grey, {100, 100, 100, 101}));
}

// No context or renderer exists here, so the request fails. The log is read without a step in
// between: the failure is reported within the call.
TEST_F(SceneHelpersTest, AFailedReadBackIsLoggedAndCallsNothing) {
    DrawExtensions::ToTexture2D(engine::RenderTarget({2, 2}), [](const engine::Texture&) { ADD_FAILURE(); });
    EXPECT_EQ(log.Take("GPU readback error"), 1);
}

}  // namespace
