/*
 * Draws small scenes into an offscreen context and checks the pixels that come out or the
 * renderer's own counts of triangles, draw calls and rasterised pictures. A test adds models or
 * canvas elements, lets Draw or DrawScreen step the scene and render one frame, and then reads the
 * result. The counts speak of the last frame, so tests that compare them draw an empty frame
 * first.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "platform/desktop/OffscreenContext.h"
#include "support/EngineTest.h"

namespace {

constexpr engine::Vector2Int ScreenSize{64, 64};
constexpr engine::Vector2Int Middle{ScreenSize.x / 2, ScreenSize.y / 2};

/// A camera at the origin that looks along +z at a plain background, with nothing in the scene but what a test puts
/// there.
class RendererTest : public EngineTest {
protected:
    RendererTest() {
        auto& camera = root.AddChild("Camera").Add<engine::Camera>();
        camera.backgroundColor = engine::Color(0, 0, 0);
        // The sky would cover the black background that tests compare with; those that need it
        // switch it on again.
        engine::RenderSettings::Current().sky.isEnabled = false;
    }

    engine::MeshRenderer& Add(const engine::MeshPtr& mesh, const engine::MaterialPtr& material, Vector3 position) {
        auto& model = root.AddChild("Model", position).Add<engine::MeshRenderer>(mesh, material);
        return model;
    }

    /// Into the whole window, unless `windowSize` leaves room for bars or is not known.
    void Draw(Vector2Int windowSize = ScreenSize) {
        // The step has to come first, so that the frame shows what the test has just added or
        // moved.
        Step();
        renderer.Draw({{0, 0}, ScreenSize, windowSize});
        renderer.Finish();
    }

    engine::Color32 PixelAt(engine::Vector2Int pixel) { return renderer.ReadPixels().At(pixel.x, pixel.y); }

    // Declared before the renderer, so that it is created first and destroyed last: the renderer
    // needs a current context for its whole life.
    const platform::OffscreenContext context{ScreenSize};
    engine::Renderer renderer;
    const engine::MeshPtr ball = engine::Mesh::Build([](engine::MeshBuilder& mesh) { mesh.Sphere(0.5f); });
    // Without gloss and rim light, a lit ball stays close to pure red and the green channel can be
    // checked.
    const engine::MaterialPtr red = engine::MakeMaterial({.color = engine::Color(1, 0, 0), .gloss = 0, .rim = 0});
};

TEST_F(RendererTest, ALitBallShowsItsColourWhereItStands) {
    Add(ball, red, {0, 0, 5});
    Draw();
    const auto middle = PixelAt(Middle);
    EXPECT_GT(middle.r, 100);
    EXPECT_LT(middle.g, 60);
    EXPECT_EQ(PixelAt({1, 1}), (engine::Color32{0, 0, 0, 255}));
}

TEST_F(RendererTest, CopiesOfOneMeshAndMaterialShareADrawCall) {
    Draw();
    // What a frame costs with no model in it, taken off below so that only the balls count.
    const int emptyTriangles = renderer.Triangles();
    Add(ball, red, {0, 0, 5});
    Draw();
    const int callsForOne = renderer.DrawCalls();
    const int trianglesForOne = renderer.Triangles() - emptyTriangles;

    for (int i = 1; i < 50; ++i) {
        const int row = i / 7;
        // Seven to a row, from -3 to 3 across and -3 to 4 upwards, and far enough away that all
        // are in view; one that was culled would spoil the count of 50.
        Add(ball, red, {float(i % 7) - 3, float(row) - 3, 12});
    }
    Draw();
    EXPECT_EQ(renderer.DrawCalls(), callsForOne);
    EXPECT_EQ(renderer.Triangles() - emptyTriangles, 50 * trianglesForOne);
}

TEST_F(RendererTest, WhatTheCameraCannotSeeCostsNothing) {
    Draw();
    const int emptyTriangles = renderer.Triangles();

    Add(ball, red, {0, 0, -5});   // behind
    Add(ball, red, {40, 0, 5});   // beside
    Add(ball, red, {0, 0, 500});  // beyond the far plane
    Draw();
    EXPECT_EQ(renderer.Triangles(), emptyTriangles);

    // One ball in view proves that the count does react, so the equality above means something.
    Add(ball, red, {0, 0, 5});
    Draw();
    EXPECT_GT(renderer.Triangles(), emptyTriangles);
}

TEST_F(RendererTest, AFrameBesideBarsShowsWhatAFrameThatFillsTheWindowShows) {
    engine::RenderSettings::Current().sky.isEnabled = true;
    Add(ball, red, {0.3f, 0.2f, 3});
    // Time stands still, so that frames drawn one after another can be compared pixel by pixel.
    input.seconds = 0;
    Draw();
    const auto intoWindow = renderer.ReadPixels();

    // A window one pixel wider than the frame leaves room for a bar, and an empty size stands for
    // one that is not known.
    for (const auto windowSize : {Vector2Int{ScreenSize.x + 1, ScreenSize.y}, Vector2Int{}}) {
        Draw(windowSize);
        const auto besideBars = renderer.ReadPixels();
        ASSERT_EQ(besideBars.size, intoWindow.size);
        EXPECT_EQ(besideBars.pixels, intoWindow.pixels) << windowSize.x;
    }
}

TEST_F(RendererTest, TheSkyPaintsOverWhateverTheLastFrameLeft) {
    engine::RenderSettings::Current().sky.isEnabled = true;
    const auto corner = Vector2Int{1, ScreenSize.y - 2};
    Draw();
    const auto sky = PixelAt(corner);

    // Ten times its size, the ball has a radius of 5 at a distance of 6 and covers even the
    // corner. The check that the corner changed makes sure there is something for the sky to paint
    // over.
    auto& wall = Add(ball, red, {0, 0, 6});
    wall.Object().SetLocalScale(Vector3(10));
    Draw();
    ASSERT_NE(PixelAt(corner), sky);

    wall.Object().SetActive(false);
    Draw();
    EXPECT_EQ(PixelAt(corner), sky);
}

TEST_F(RendererTest, FogFadesFarThingsToItsColour) {
    auto& fog = engine::RenderSettings::Current().fog;
    // The first ball, at 5, lies before the fog begins. The second has its front at 50 - 5 = 45,
    // seven tenths of the way from 10 to 60.
    fog = {.isEnabled = true, .color = engine::Color(0, 0, 1), .start = 10, .end = 60};
    auto& near = Add(ball, red, {0, 0, 5});
    Draw();
    const auto nearPixel = PixelAt(Middle);

    near.Object().SetLocalPosition({0, 0, 50});
    // Ten times as large at ten times the distance, so it looks the same size and the middle pixel
    // still falls on it.
    near.Object().SetLocalScale(Vector3(10));
    Draw();
    const auto farPixel = PixelAt(Middle);
    EXPECT_GT(farPixel.b, nearPixel.b + 80);
    EXPECT_LT(farPixel.r, nearPixel.r);
}

TEST_F(RendererTest, ASeeThroughSurfaceBlendsWithWhatIsBehindIt) {
    Add(ball, red, {0, 0, 8}).Object().SetLocalScale(Vector3(3));
    Draw();
    const auto behind = PixelAt(Middle);

    // Unlit, so that its green does not depend on the light and only the blending decides the
    // result.
    const auto glass = engine::MakeMaterial(
        {.color = engine::Color(0, 1, 0, 0.5f), .gloss = 0, .rim = 0, .isUnlit = true, .isTransparent = true});
    Add(ball, glass, {0, 0, 3});
    Draw();
    const auto blended = PixelAt(Middle);
    EXPECT_LT(blended.r, behind.r);
    // Red must fall but not vanish: a surface drawn as opaque would leave none.
    EXPECT_GT(blended.r, 20);
    EXPECT_GT(blended.g, 60);
}

/// A screen canvas on a screen with one pixel to the canvas unit, big enough for pictures too large for the atlas.
class CanvasDrawingTest : public RendererTest {
protected:
    CanvasDrawingTest() {
        // Much larger than the 64 by 64 context. The tests on this fixture look at the renderer's
        // counts and not at pixels, so it does not matter that the frame does not fit.
        input.screenSize = {720, 1280};
        screen.Add<engine::Canvas>();
    }

    void DrawScreen() {
        Step();
        renderer.Draw({{0, 0}, input.screenSize, {}});
        renderer.Finish();
    }

    static engine::Image& AddImage(SceneObject& parent, engine::SpritePtr sprite, Vector2 size) {
        auto& image = parent.AddRect("Image", {}, size).Add<engine::Image>(std::move(sprite));
        image.SetColor(engine::Color(1, 1, 1));
        return image;
    }

    RectObject& screen = root.AddRect("Screen");
};

TEST_F(CanvasDrawingTest, AGroupPreparedWhileHiddenShowsAndGrowsInWithItsPixelsReady) {
    DrawScreen();
    const int emptyTriangles = renderer.Triangles();

    auto& card = screen.AddRect("Card", {}, {720, 1280});
    // Hidden before it has any content, so no frame can rasterise the picture or the caption by
    // showing them.
    card.SetActive(false);
    auto& picture = AddImage(card, engine::Sprite::Named("glow"), {400, 400});
    card.AddRect("Caption", {0, -300}, {400, 100}).Add<engine::Label>("READY", 60).SetColor(engine::Color(1, 1, 1));
    DrawScreen();
    EXPECT_EQ(renderer.Renditions(), 0) << "what is hidden costs nothing unless it is to be prepared";

    // From here the hidden card is rasterised ahead of time, but adds no triangles until it is
    // active.
    card.Add<engine::CanvasGroup>().SetPreparedWhileHidden(true);
    DrawScreen();
    // The caption alone has five different letters.
    EXPECT_GE(renderer.Renditions(), 5) << "the picture and the caption's glyphs";
    EXPECT_EQ(renderer.Triangles(), emptyTriangles);

    card.SetActive(true);
    // The sizes of a card that grows in, a little beyond full size and back. None may rasterise
    // anything anew, or the animation would stall.
    for (const float scale : {0.3f, 0.4f, 0.55f, 0.75f, 1.0f, 1.05f, 1.0f}) {
        picture.Object().SetLocalScale(scale);
        DrawScreen();
        EXPECT_EQ(renderer.Renditions(), 0) << scale;
        EXPECT_GT(renderer.Triangles(), emptyTriangles);
    }
}

TEST_F(CanvasDrawingTest, ALargePictureKeepsItsPixelsWhenTheAtlasIsEmptied) {
    AddImage(screen, engine::Sprite::Named("glow"), {700, 700});
    DrawScreen();
    ASSERT_GT(renderer.LongestRendition(), 600);

    // Together more than the atlas holds.
    constexpr int Side = 500;
    std::vector<engine::SpritePtr> fields;
    // Twenty fields of 500 by 500 are five million pixels. They are rasterised at their own size,
    // though each is shown at only 20 by 20.
    for (int i = 0; i < 20; ++i) {
        fields.push_back(engine::Sprite::FromDistanceField(
            {Side, Side}, 4, [] { return std::vector<std::uint8_t>(std::size_t(Side) * Side, 200); }));
        AddImage(screen, fields.back(), {20, 20});
    }
    DrawScreen();
    EXPECT_GE(renderer.AtlasResets(), 1);
    // The longest picture rasterised in this frame is a field. Had emptying the atlas cost the
    // large picture its pixels, it would have been made again and the count would be above 600.
    EXPECT_EQ(renderer.LongestRendition(), Side);
}

}  // namespace
