/*
 * Checks outlines and colour searches over pixels, the conversion of world polygons to texture
 * pixels, and helpers that act on sprites, particles and render targets. A texture is a flat array
 * in rows, with pixel (x, y) at y * width + x. The polygon tests place their shapes over a
 * drawable with fixed bounds, so expected pixels can be read off the world coordinates. The
 * rendering tests work on live scene objects, and the last one also needs a graphics context and
 * several frames before its result arrives.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/drawing/PixelExtensions.h"
#include "foundation/drawing/RenderingExtensions.h"
#include "platform/desktop/OffscreenContext.h"
#include "support/EngineTest.h"
#include "support/Near.h"

namespace {

using engine::Color32;
using PixelExtensions::Pixels;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr Color32 red{255, 0, 0, 255};
constexpr Color32 blue{0, 0, 255, 255};

// Takes a list so that the cases can be written as plain braces, and builds the Pixels that the
// search expects. Several cases list the lowest pixel late, yet the outline still starts there.
std::vector<Vector2Int> Outline(std::vector<Vector2Int> pixels, float simplifyTolerance) {
    return PixelExtensions::FindOutlinePixelsInOrder(Pixels(pixels.begin(), pixels.end()), simplifyTolerance);
}

// A turn is kept as a corner only when it is sharper than the tolerance. The hook turns by 45
// degrees at (1, 1), which is kept at tolerance 0 and dropped at 45, while the reversal at (2, 1)
// is 180 degrees and stays in both. With y pointing up, clockwise means that the square goes up
// its left side first.
TEST(PixelExtensionsTest, OutlinesGoClockwiseFromTheLowestPixelAndBack) {
    const std::vector<Vector2Int> square{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};
    // A step up-right, one right and back: its turns are of 45 degrees, and of more where it turns back.
    const std::vector<Vector2Int> hook{{0, 0}, {1, 1}, {2, 1}};
    // A lone pixel gives one point. Any larger shape names its start twice, first and last, even
    // when no corner is left between.
    const struct {
        const char* name;
        std::vector<Vector2Int> pixels;
        float tolerance;
        std::vector<Vector2Int> expected;
    } cases[] = {
        {"none", {}, 0, {}},
        {"a lone pixel", {{3, 4}}, 0, {{3, 4}}},
        {"two, one above the other", {{0, 1}, {0, 0}}, 0, {{0, 0}, {0, 1}, {0, 0}}},
        {"a row of three", {{2, 0}, {0, 0}, {1, 0}}, 0, {{0, 0}, {2, 0}, {0, 0}}},
        {"a diagonal of three", {{2, 2}, {0, 0}, {1, 1}}, 0, {{0, 0}, {2, 2}, {0, 0}}},
        {"a square, by its corners", square, 0, {{0, 0}, {0, 2}, {2, 2}, {2, 0}, {0, 0}}},
        {"diagonal turns as corners", hook, 0, {{0, 0}, {1, 1}, {2, 1}, {1, 1}, {0, 0}}},
        {"diagonal turns in straight runs", hook, 45, {{0, 0}, {2, 1}, {0, 0}}},
        {"only the lowest pixel's shape", {{0, 1}, {0, 0}, {5, 5}, {5, 6}}, 0, {{0, 0}, {0, 1}, {0, 0}}},
        // No turn is a corner, so the outline shrinks to the start; it still ends once round.
        {"no corners", square, 180, {{0, 0}, {0, 0}}},
        {"no corners, and none back", {{0, 1}, {0, 0}}, 360, {{0, 0}, {0, 0}}},
    };
    for (const auto& [name, pixels, tolerance, expected] : cases) {
        EXPECT_EQ(Outline(pixels, tolerance), expected) << name;
    }
}

TEST(PixelExtensionsTest, EveryOutlineEndsBackAtItsStart) {
    // A ring around a hole, with a tail and a pixel touching only at a corner.
    std::vector<Vector2Int> shape{{5, 1}, {6, 0}};
    // Keeps columns 0 and 4 and rows 0 and 4, which makes 16 pixels around a 3 by 3 hole.
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 5; ++y) {
            if (x % 4 == 0 || y % 4 == 0) shape.emplace_back(x, y);
        }
    }
    // The tolerances go below zero, fall on and just beside multiples of 45 degrees, the angles
    // between neighbouring steps, and pass 180, the sharpest turn there is.
    for (const float tolerance : {-1.0f, 0.0f, 44.0f, 45.0f, 90.0f, 135.0f, 179.0f, 180.0f, 1000.0f}) {
        const auto outline = Outline(shape, tolerance);
        // Stops the test here if the outline is too short, because front() and back() on an empty
        // vector are undefined.
        ASSERT_GE(outline.size(), 2u) << tolerance;
        EXPECT_EQ(outline.front(), Vector2Int(0, 0)) << tolerance;
        EXPECT_EQ(outline.back(), Vector2Int(0, 0)) << tolerance;
    }
    // The walk cuts the corner at (4, 1) on its way out to the tail, in one straight diagonal run.
    EXPECT_THAT(Outline(shape, 0), ElementsAre(Vector2Int(0, 0), Vector2Int(0, 4), Vector2Int(4, 4), Vector2Int(4, 2),
                                               Vector2Int(6, 0), Vector2Int(5, 1), Vector2Int(4, 0), Vector2Int(0, 0)));
}

class PixelSearchTest : public testing::Test {
protected:
    /// 3 by 2; the pixel (0, 1) differs from red in its alpha alone.
    const std::vector<Color32> texture{red, blue, red, {255, 0, 0, 128}, blue, red};
    // Bounds have to be checked on each axis, not on the index alone: (-1, 1) would give index 1 *
    // 3 - 1 = 2, which is the red pixel (2, 0), and (3, 0) would give index 3, which is (0, 1).
    static constexpr int width = 3;
    /// Within the texture but for (1, 1), and outside it: beyond the right edge, left of the first column of a row,
    /// past the end and below the first row.
    const std::vector<Vector2Int> mask{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {3, 0}, {-1, 1}, {0, 2}, {2, -1}};
};

TEST_F(PixelSearchTest, FindsTheMaskedPixelsOfTheExactColour) {
    const Pixels maskSet(mask.begin(), mask.end());
    const auto found = PixelExtensions::FindPixels(texture, maskSet, red, width);
    EXPECT_THAT(found, UnorderedElementsAre(std::pair(Vector2Int(0, 0), red), std::pair(Vector2Int(2, 0), red),
                                            std::pair(Vector2Int(2, 1), red)));

    // The containers that the caller passes in start empty.
    PixelExtensions::PixelColors colors{{{9, 9}, blue}};
    // The entry for (9, 9) is blue too, so it would show up in the result if the old contents were
    // kept.
    PixelExtensions::FindPixelsNonAlloc(texture, mask, colors, blue, width);
    EXPECT_EQ(colors, (PixelExtensions::PixelColors{{{1, 0}, blue}}));

    Pixels positions{{9, 9}};
    PixelExtensions::FindPixelsPositionsNonAlloc(texture, mask, positions, red, width);
    EXPECT_EQ(positions, (Pixels{{0, 0}, {2, 0}, {2, 1}}));
    // An alpha of 254 matches neither 255 nor 128. The container still holds three positions from
    // the call before, so this also shows that it is emptied when nothing is found.
    PixelExtensions::FindPixelsPositionsNonAlloc(texture, maskSet, positions, {255, 0, 0, 254}, width);
    EXPECT_THAT(positions, IsEmpty());
}

/// Over the x-z square from 0 to 4, so that a 4 by 4 texture has a pixel per unit.
struct Ground : engine::Drawable {
    // The values are the lowest and highest corners. World x and z become texture x and y, and the
    // height plays no part.
    engine::Bounds WorldBounds() const override { return {{0, 0, 0}, {4, 1, 4}}; }
    void Submit(engine::RenderQueue&) const override {}
};

class PolygonSearchTest : public EngineTest {
protected:
    const Ground& ground = root.AddChild("Ground").Add<Ground>();
    /// Its corners fall on the pixels (0, 0) and (3, 2), and it holds the pixels left of x 3 and below y 2.
    const std::vector<Vector3> polygon{{0.5f, 0, 0.5f}, {3.5f, 7, 0.5f}, {3.5f, 0, 2.5f}, {0.5f, 0, 2.5f}};
    // In rows from the bottom with x running fastest; the array search is compared in this exact
    // order.
    const std::vector<Vector2Int> inside{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}};
};

// Coordinates are rounded down to pixels: 3.5 becomes 3 and 2.5 becomes 2. The second corner's
// height of 7 changes nothing.
TEST_F(PolygonSearchTest, ConvertsWorldPolygonsPointByPoint) {
    EXPECT_THAT(PixelExtensions::ConvertPolygonToTextureSpace(polygon, ground, 4, 4),
                ElementsAre(Vector2Int(0, 0), Vector2Int(3, 0), Vector2Int(3, 2), Vector2Int(0, 2)));
    // On 8 by 4 pixels (2, 1) becomes (2 / 4 * 8, 1 / 4 * 4) = (4, 1). Points outside are clamped
    // to the bounds, so 9 becomes 4, the texture's far edge, one past its last row.
    const std::vector<Vector2> flat{{2, 1}, {-3, 9}};
    EXPECT_THAT(PixelExtensions::ConvertPolygonToTextureSpace(flat, ground, 8, 4),
                ElementsAre(Vector2Int(4, 1), Vector2Int(0, 4)));
    EXPECT_THAT(PixelExtensions::ConvertPolygonToUVSpace(flat, ground), ElementsAre(Near(0.5f, 0.25f), Near(0, 1)));
}

TEST_F(PolygonSearchTest, FindsThePixelsInside) {
    EXPECT_EQ(PixelExtensions::FindPixelsPositionsArray(polygon, ground, 4, 4), inside);
    std::vector<Vector2> flat;
    for (const auto point : polygon) flat.emplace_back(point.x, point.z);
    EXPECT_EQ(PixelExtensions::FindPixelsPositionsArray(flat, ground, 4, 4), inside);
    EXPECT_EQ(PixelExtensions::FindPixelsPositions(polygon, ground, 4, 4), Pixels(inside.begin(), inside.end()));

    std::vector<Color32> texture(16, red);
    // The blue pixel (3, 3) lies outside the polygon, so a search by colour alone would return one
    // too many. These three also leave 16 - 3 = 13 red pixels for the search over everything.
    for (const auto pixel : {Vector2Int(1, 0), Vector2Int(2, 1), Vector2Int(3, 3)})
        texture[pixel.y * 4 + pixel.x] = blue;
    EXPECT_EQ(PixelExtensions::FindPixelsPositions(texture, polygon, blue, ground, 4, 4), (Pixels{{1, 0}, {2, 1}}));

    // One larger than the texture holds each of its pixels once; none holds nothing.
    const std::vector<Vector3> everything{{-9, 0, -9}, {9, 0, -9}, {9, 0, 9}, {-9, 0, 9}};
    EXPECT_EQ(PixelExtensions::FindPixelsPositionsArray(everything, ground, 4, 4).size(), 16u);
    EXPECT_EQ(PixelExtensions::FindPixelsPositions(texture, everything, red, ground, 4, 4).size(), 13u);
    EXPECT_THAT(PixelExtensions::FindPixelsPositions({}, ground, 4, 4), IsEmpty());
}

class RenderingExtensionsTest : public EngineTest {
protected:
    // Gives a system its own burst of three, its size and its green colour, which the tests look
    // for when a helper is told to leave a setting alone.
    engine::ParticleSystem& AddParticles() {
        auto& particles =
            root.AddChild("Particles")
                .Add<engine::ParticleSystem>(engine::ParticleSettings{
                    .bursts = {{3}}, .startSpeed = 5, .startSize = 0.3f, .startColor = Color{0, 1, 0, 1}});
        Step();
        return particles;
    }
};

TEST_F(RenderingExtensionsTest, ChangesTheAlphaOfSpritesAndImages) {
    auto& sprite = root.AddChild("Sprite").Add<engine::SpriteRenderer>();
    auto& image = root.AddRect("Canvas").Add<engine::Canvas>().Rect().AddRect("Image").Add<engine::Image>();
    RenderingExtensions::ChangeAlpha(sprite, 0.2f);
    RenderingExtensions::ChangeAlpha(image, 0.2f);
    EXPECT_FLOAT_EQ(sprite.Alpha(), 0.2f);
    // Moves halfway from the present alpha to the target: 0.2 + (1 - 0.2) * 0.5 = 0.6.
    RenderingExtensions::ChangeAlpha(image, 1, 0.5f);
    EXPECT_FLOAT_EQ(image.Alpha(), 0.6f);
    // A factor of 3 would overshoot to 0.6 - 3 * 0.6 = -1.2, but the result stops at the target.
    RenderingExtensions::ChangeAlpha(image, 0, 3);
    EXPECT_FLOAT_EQ(image.Alpha(), 0);
}

TEST_F(RenderingExtensionsTest, SetsUpABurstAndPlaysIt) {
    auto& particles = AddParticles();
    // A copy, because the helper may write to the settings that it is compared with.
    const auto own = particles.settings;
    // The pairs are ranges for count, size and speed, and a pair of zeros keeps the system's own
    // value.
    RenderingExtensions::ParticleSystemSetupAndPlay(particles, {1, 2, 3}, {0, 0}, {0, 0}, {0, 0});
    EXPECT_EQ(particles.Object().Position(), Vector3(1, 2, 3));
    EXPECT_TRUE(particles.IsPlaying());
    EXPECT_EQ(particles.settings.bursts.front().count, own.bursts.front().count);
    ASSERT_EQ(particles.Particles().size(), 3u);
    EXPECT_FLOAT_EQ(particles.Particles()[0].size, 0.3f);

    // Without this the three particles already alive would be counted with the 40 new ones.
    particles.StopAndClear();
    RenderingExtensions::ParticleSystemSetupAndPlay(particles, {0, 0, 0}, {40, 40}, {1, 2}, {7, 7});
    ASSERT_EQ(particles.Particles().size(), 40u);
    for (const auto& particle : particles.Particles()) {
        EXPECT_THAT(particle.size, testing::AllOf(testing::Ge(1), testing::Le(2)));
        EXPECT_NEAR(glm::length(particle.velocity), 7, 1e-4f);
    }
    // The new count replaces the burst's own; a second burst beside it would have added three more
    // particles.
    EXPECT_EQ(particles.settings.bursts.size(), 1u);
}

TEST_F(RenderingExtensionsTest, StartsEachParticleWithOneOfTwoColours) {
    auto& particles = AddParticles();
    const auto colors = [&particles] {
        std::vector<Color> all;
        for (const auto& particle : particles.Particles()) all.push_back(particle.color);
        return all;
    };

    // A pair of clear colours keeps the system's own start colour.
    RenderingExtensions::ParticleSystemSetupAndPlayWithColor(
        particles, {}, {engine::colors::Clear, engine::colors::Clear}, {200, 200}, {}, {});
    EXPECT_THAT(colors(), Each(Color{0, 1, 0, 1}));

    particles.StopAndClear();
    const Color c1{1, 0, 0, 1}, c2{0, 0, 1, 0.5f};
    RenderingExtensions::ParticleSystemSetupAndPlayWithColor(particles, {}, {c1, c2}, {200, 200}, {}, {});
    const auto started = colors();
    EXPECT_THAT(started, Each(testing::AnyOf(c1, c2)));
    // A fair pick among 200 averages 100 with a standard deviation of about 7, so limits 30 away
    // hardly ever fail by chance, yet they catch a pick that favours one colour strongly.
    EXPECT_THAT(std::ranges::count(started, c1), testing::AllOf(testing::Gt(70), testing::Lt(130)));
}

// On an offscreen context, so among the suites whose graphics driver leaks are not counted.
using RenderingReadBackTest = EngineTest;

TEST_F(RenderingReadBackTest, BlitsThroughTheMaterialIntoARenderTarget) {
    // Declared before the renderer so that it is destroyed after it.
    const platform::OffscreenContext context({16, 16});
    engine::Renderer renderer;
    root.AddChild("Camera").Add<engine::Camera>();

    engine::Texture picture({2, 2}, {255, 0, 0, 255});
    // The yellow tint multiplies each channel: red stays red, while cyan loses its blue and comes
    // out green. An untinted copy would therefore differ in this pixel.
    picture.At(1, 1) = {0, 255, 255, 255};
    const auto source = engine::Sprite::FromTexture(picture);
    engine::RenderTarget target(picture.size);
    engine::Material tint{.color = {1, 1, 0, 1}};
    RenderingExtensions::CustomGraphicsBlit(source, target, tint, 0);
    EXPECT_EQ(tint.texture, source);

    std::optional<engine::Texture> result;
    // The pixels come through a callback, so frames are run until it has filled the result. Five
    // frames bound the wait if it is never called.
    DrawExtensions::ToTexture2D(target, [&](engine::Texture texture) { result = std::move(texture); });
    for (int frame = 0; frame < 5 && !result; ++frame) {
        Step();
        renderer.Draw({{0, 0}, {16, 16}});
        renderer.Finish();
    }
    ASSERT_TRUE(result);
    EXPECT_THAT(result->pixels, ElementsAre(red, red, red, Color32{0, 255, 0, 255}));
}

}  // namespace
