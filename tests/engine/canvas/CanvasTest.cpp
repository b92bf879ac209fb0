/*
 * Checks what canvases draw and what a pointer hits, mostly with the screen at one pixel per unit
 * so that expected pixels are Middle plus canvas units. Tests add rectangles to the fixture's
 * screen canvas or to canvases of their own, then read the quads that Collect returns or the names
 * from HitsAt. Collect steps the engine first, so changes to the layout show in its lists; tests
 * that call HitsAt without it step by themselves.
 */
#include "CanvasFixture.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/ShadowEffect.h"
#include "engine/canvas/ShineEffect.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using CanvasTest = CanvasFixture;

/// The area that the quads cover, and its centre.
std::pair<float, Vector2> Coverage(const DrawList& list) {
    float area = 0;
    Vector2 moment;
    for (const auto& quad : list.quads) {
        // The quad is split into the triangles 0, 1, 2 and 0, 2, 3. The centre of each counts by
        // its area, so the quads must cover some area for the division at the end.
        for (const int i : {1, 2}) {
            const Vector3 a = quad.corners[0], b = quad.corners[i], c = quad.corners[i + 1];
            const float triangle = glm::length(glm::cross(b - a, c - a)) / 2;
            area += triangle;
            moment += Vector2(a + b + c) / 3.0f * triangle;
        }
    }
    return {area, moment / area - Vector2(360, 640)};
}

TEST_F(CanvasTest, ScalesWithTheWidthAndProjectsBackOntoItself) {
    auto& corner = screen.AddRect("Corner", {-72, -72}).SetAnchor(anchor::TopRight);
    camera.Object().SetPosition({3, 10, -8});
    camera.Object().SetLocalEuler({35, 20, 0});
    input.screenSize = {360, 800};
    Step();

    // The canvas stays 720 units wide, so at 360 pixels a unit is half a pixel and the height is
    // 1600 units. The corner's 72 units become 36 pixels: 360 - 36 = 324 and 800 - 36 = 764.
    EXPECT_THAT(screen.Size(), IsNear(720, 1600));
    EXPECT_THAT(camera.WorldToScreenPoint(corner.Position()), IsNear(324, 764));
    EXPECT_THAT(canvas.LocalToScreen(corner), IsNear(324, 764));
}

TEST_F(CanvasTest, IsDrawnAndHitExactlyWhileTheCameraClimbsFarFromTheOrigin) {
    AddTarget(screen, "Dot", {100.25f, 0}, {2, 2});
    camera.Object().SetLocalEuler({20, 0, 0});
    // Near 50000, neighbouring floats are about 0.004 apart, so rounding in world space could make
    // the dot jitter as the camera climbs. Its corner must stay at 360 + 100.25 - 1 = 459.25.
    for (float height = 50000; height < 50001; height += 0.37f) {
        camera.Object().SetPosition({0, height, 0});
        EXPECT_THAT(Collect().screen.quads.at(0).corners[0], IsNear(459.25f, 639));
        EXPECT_THAT(HitsAt({460, 640}), ElementsAre("Dot"));
        EXPECT_THAT(HitsAt({460, 642}), IsEmpty());
    }
}

TEST_F(CanvasTest, HitsComeTopFirstAndOnlyFromWhatCatchesThePointer) {
    auto& upper = root.AddRect("Upper");
    upper.Add<Canvas>().sortOrder = 1;
    // The sort order outranks the sibling order: this canvas comes first among its siblings and
    // yet lies on top.
    upper.SetSiblingIndex(0);
    AddTarget(upper, "Toast", {}, {50, 50});
    auto& panel = AddTarget(screen, "Panel", {}, {400, 400});
    auto& group = panel.Add<CanvasGroup>();
    // Turned by 90 degrees, the button reaches 100 units up but 10 sideways, so it is hit at (0,
    // 90) and missed at (90, 0).
    AddTarget(panel, "Button", {}, {200, 20}).SetLocalEuler({0, 0, 90});
    panel.AddRect("Decoration", {}, {400, 400}).Add<Image>();
    AddTarget(panel, "Inactive", {}, {400, 400}).SetActive(false);
    AddTarget(panel, "Shrunk", {}, {400, 400}).SetLocalScale(0);
    Step();

    EXPECT_THAT(HitsAt(Middle), ElementsAre("Toast", "Button", "Panel"));
    EXPECT_THAT(HitsAt(Middle + Vector2(0, 90)), ElementsAre("Button", "Panel"));
    EXPECT_THAT(HitsAt(Middle + Vector2(90, 0)), ElementsAre("Panel"));

    group.SetBlocksRaycasts(false);
    EXPECT_THAT(HitsAt(Middle), ElementsAre("Toast"));
    upper.Get<Canvas>().SetRaycasterEnabled(false);
    EXPECT_THAT(HitsAt(Middle), IsEmpty());
}

TEST_F(CanvasTest, MasksAndGroupsNestForDrawingAndHitting) {
    auto& outer = screen.AddRect("Outer", {}, {200, 200});
    auto& inner = outer.AddRect("Inner", {100, 0}, {200, 100});
    for (auto* rect : {&outer, &inner}) {
        rect->Add<RectMask>();
        rect->Add<CanvasGroup>().SetAlpha(0.5f);
    }
    AddTarget(inner, "Sheet", {}, {900, 900});

    const Quad quad = Collect().screen.quads.at(0);
    // Outer spans -100 to 100 across and Inner 0 to 200, which leaves 0 to 100, or pixels 360 to
    // 460. Inner's height limits the rest to 590 to 690. The alphas multiply: 0.5 * 0.5 = 0.25.
    EXPECT_EQ(quad.clip, (Rectangle{{360, 590}, {460, 690}}));
    EXPECT_EQ(quad.color.a, 0.25f);
    EXPECT_THAT(HitsAt(Middle + Vector2(50, 0)), ElementsAre("Sheet"));
    EXPECT_THAT(HitsAt(Middle + Vector2(150, 0)), IsEmpty());
}

TEST_F(CanvasTest, WorldCanvasesAreHitWhereTheyAreSeenAndLieUnderTheScreen) {
    camera.Object().SetLocalEuler({45, 0, 0});
    auto& sign = root.AddRect("Sign");
    sign.SetPosition({0, -10, 10});
    sign.SetLocalScale(0.01f);
    sign.SetLocalEuler({0, 80, 0});
    auto& world = sign.Add<Canvas>(Canvas::Mode::World);
    // Facing the camera overrides the turn of 80 degrees: the square badge is seen front-on, so
    // its corner lies as far right of the middle as above it. Drawing on top puts its quad into
    // the overlay list, not the world list.
    world.facesCamera = world.drawsOnTop = true;
    AddTarget(sign, "Badge", {}, {200, 200});
    AddTarget(screen, "Bar", {}, {10, 10});

    const auto lists = Collect();
    EXPECT_THAT(lists.world.quads, IsEmpty());
    EXPECT_THAT(HitsAt(Middle), ElementsAre("Bar", "Badge"));
    const Vector2 corner = camera.WorldToScreenPoint(lists.overlay.quads.at(0).corners[2]);
    EXPECT_NEAR(corner.x - Middle.x, corner.y - Middle.y, 0.1f);
    EXPECT_THAT(HitsAt(corner - 2.0f), ElementsAre("Badge"));
    EXPECT_THAT(HitsAt(corner + 2.0f), IsEmpty());
}

TEST_F(CanvasTest, AModelIsDrawnBetweenTheImagesAroundIt) {
    screen.AddRect("Behind", {}, {10, 10}).Add<Image>();
    screen.AddChild("Model", {40, 0, 0}).Add<MeshRenderer>(Mesh::Build([](MeshBuilder&) {}));
    screen.AddRect("InFront", {}, {10, 10}).Add<Image>();

    const auto model = Collect().screen.models.at(0);
    // The count tells where among the quads the model belongs: after the one of "Behind" and
    // before the one of "InFront".
    EXPECT_EQ(model.quadsBehind, 1u);
    EXPECT_THAT(model.matrix[3], IsNear(400, 640));
}

TEST_F(CanvasTest, FilledImagesCoverTheirShareFromTheirOrigin) {
    using enum Image::FillOrigin;
    // The square spans -60 to 60. A fifth from the left covers -60 to -36, centred on -48. An
    // eighth of a turn clockwise from the top is the triangle (0, 0), (0, 60), (60, 60), centred
    // on (20, 40). Three quarters from the left lack the lower left quarter, which moves the
    // centre to (10, 10).
    const struct {
        Image::FillMethod method;
        Image::FillOrigin origin;
        bool isClockwise;
        float amount;
        Vector2 center;
    } cases[] = {
        {Image::FillMethod::Horizontal, Left, true, 0.2f, {-48, 0}},
        {Image::FillMethod::Horizontal, Right, true, 0.5f, {30, 0}},
        {Image::FillMethod::Vertical, Top, true, 0.5f, {0, 30}},
        {Image::FillMethod::Radial, Top, true, 0.125f, {20, 40}},
        {Image::FillMethod::Radial, Top, false, 0.5f, {-30, 0}},
        {Image::FillMethod::Radial, Left, true, 0.75f, {10, 10}},
    };
    auto& image = screen.AddRect("Fill", {}, {120, 120}).Add<Image>();
    for (const auto& c : cases) {
        image.SetFill(c.method, c.origin, c.isClockwise);
        image.SetFillAmount(c.amount);
        const auto [area, center] = Coverage(Collect().screen);
        EXPECT_NEAR(area, 120 * 120 * c.amount, 1);
        EXPECT_THAT(center, IsNear(c.center.x, c.center.y));
    }
}

TEST_F(CanvasTest, SlicedBordersKeepTheirShapeAndPreservedAspectsAreCentred) {
    auto& rect = screen.AddRect("Panel", {}, {300, 200});
    auto& image = rect.Add<Image>(std::make_shared<Sprite>(Sprite::Target{}, Vector2(100, 50), Borders::All(20)),
                                  Image::Type::Sliced);
    const auto firstPatch = [&] {
        const Quad quad = Collect().screen.quads.at(0);
        return quad.corners[2] - quad.corners[0];
    };
    EXPECT_THAT(firstPatch(), IsNear(20, 20));

    rect.SetSize({300, 10});
    // Two borders of 20 need 40, but the height is 10, so they shrink to a quarter in both
    // directions and the patch stays square.
    EXPECT_THAT(firstPatch(), IsNear(5, 5));
    EXPECT_NEAR(Coverage(Collect().screen).first, 3000, 1);

    image.SetType(Image::Type::Simple);
    image.SetPreserveAspect(true);
    // At a height of 10 the sprite of 100 x 50 is 20 wide.
    EXPECT_THAT(firstPatch(), IsNear(20, 10));
    EXPECT_THAT(Coverage(Collect().screen).second, IsNear(0, 0));
}

TEST_F(CanvasTest, TheShadowGoesUnderAndTheShineOverTheImageUntilSwitchedOff) {
    auto& rect = screen.AddRect("Icon", {}, {100, 100});
    rect.Add<Image>();
    auto& shadow = rect.Add<ShadowEffect>(colors::Black, Vector2(0, -5));
    auto& shine = rect.Add<ShineEffect>();
    Wait(shine.duration / 2);

    auto quads = Collect().screen.quads;
    ASSERT_EQ(quads.size(), 2u);
    // The shadow's quad comes first so that the image covers it, and it carries no shine.
    EXPECT_THAT(quads[0].corners[0] - quads[1].corners[0], IsNear(0, -5));
    EXPECT_EQ(quads[0].shine.strength, 0);
    EXPECT_LT(quads[1].shine.distances[1], -1);
    EXPECT_GT(quads[1].shine.distances[3], 1);

    shadow.SetEnabled(false);
    shine.Stop();
    quads = Collect().screen.quads;
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].shine.strength, 0);
}

}  // namespace
}  // namespace engine
