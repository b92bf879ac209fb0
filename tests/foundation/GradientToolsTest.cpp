/*
 * Checks the tools that recolour and fade the gradients of line and trail renderers, at once or
 * over time, and those that mix two gradients. An animation is started on a separate runner
 * component, takes its first step inside the call and goes on with each frame of game time. While
 * it runs it rewrites the renderer's gradient, so the tests watch how changes, stops and later
 * animations interact. One test draws a line offscreen to see that the changes reach the pixels.
 */
#include <ostream>

#include <fmt/format.h>

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"
#include "foundation/drawing/DrawExtensions.h"
#include "foundation/drawing/GradientTools.h"
#include "platform/desktop/OffscreenContext.h"
#include "support/EngineTest.h"

namespace engine {

// Lets a failed comparison print its keys. The test library finds it through the argument's type,
// so it has to be in the same namespace as Gradient.
void PrintTo(const Gradient& gradient, std::ostream* out) {
    for (const auto& [c, time] : gradient.colorKeys) *out << fmt::format("({} {} {} {})@{} ", c.r, c.g, c.b, c.a, time);
    *out << "| ";
    for (const auto& [alpha, time] : gradient.alphaKeys) *out << fmt::format("{}@{} ", alpha, time);
}

}  // namespace engine

namespace {

using engine::Gradient;
using testing::ElementsAre;
using testing::FloatEq;

constexpr Color Red{1, 0, 0, 1};
constexpr Color Blue{0, 0, 1, 1};
// Has an alpha of its own, which shows whether a colour change carries that alpha into the colour
// keys.
constexpr Color Green{0, 1, 0, 0.5f};

// The colours are fixed to red and blue, so gradients made here differ in their alpha keys alone.
Gradient WithAlphas(std::vector<Gradient::AlphaKey> alphaKeys) {
    return {{{Red, 0}, {Blue, 1}}, std::move(alphaKeys)};
}

/// A trail that fades in and out.
const Gradient threePoint = WithAlphas({{0.2f, 0}, {0.8f, 0.5f}, {0.4f, 1}});

std::vector<float> Alphas(const Gradient& gradient) {
    std::vector<float> alphas;
    for (const auto& key : gradient.alphaKeys) alphas.push_back(key.alpha);
    return alphas;
}

// Has no behaviour: it gives animations a component to run on that is separate from the renderer
// they change.
struct Runner : Component {};

class GradientToolsTest : public EngineTest {
protected:
    // Animations take the frame's game time from their first step, so the clock must have run.
    void SetUp() override {
        // Exact in binary, so animation shares such as a quarter or an eighth come out without
        // rounding.
        input.seconds = 0.0625f;
        Step();
    }

    engine::LineRenderer& line = root.AddChild("Line").Add<engine::LineRenderer>();
    engine::TrailRenderer& trail = root.AddChild("Trail").Add<engine::TrailRenderer>();
    Runner& runner = root.AddChild("Runner").Add<Runner>();
};

// A time of 0 applies the change within the call, so no frame runs before the check. The
// three-point forms set the middle alpha and force both ends to 0, while the form for all keys
// sets each one, ends included.
TEST_F(GradientToolsTest, ChangesAtOnce) {
    using Change = std::function<void(engine::TrailRenderer&, Component&)>;
    const auto alphaKeys = [](float start, float middle, float end) {
        return std::vector<Gradient::AlphaKey>{{start, 0}, {middle, 0.5f}, {end, 1}};
    };
    const struct {
        const char* name;
        Change change;
        Gradient expected;
    } cases[] = {
        {"all keys", [](auto& r, auto& c) { GradientTools::SetAlphaForAllKeys(r, c, 0.5f, 0); },
         WithAlphas(alphaKeys(0.5f, 0.5f, 0.5f))},
        {"three-point", [](auto& r, auto& c) { GradientTools::SetAlpha(r, c, 0.5f, 0); },
         WithAlphas(alphaKeys(0, 0.5f, 0))},
        {"three-point on a trail", [](auto& r, auto&) { GradientTools::SetAlpha(r, 0.5f); },
         WithAlphas(alphaKeys(0, 0.5f, 0))},
        {"colour",
         [](auto& r, auto& c) { GradientTools::SetColor(r, c, Green, 0); },
         {{{Green, 0}, {Green, 1}}, threePoint.alphaKeys}},
        {"colour and alpha",
         [](auto& r, auto& c) { GradientTools::SetColorAndAlpha(r, c, Green, 0.5f, 0); },
         {{{Green, 0}, {Green, 1}}, alphaKeys(0, 0.5f, 0)}},
    };
    for (const auto& [name, change, expected] : cases) {
        // Starts each case from the same gradient, since the previous case has changed the trail.
        trail.colorGradient = threePoint;
        change(trail, runner);
        EXPECT_EQ(trail.colorGradient, expected) << name;
    }

    // All keys are all keys, however many there are.
    line.colorGradient = WithAlphas({{1, 0}, {1, 1}});
    GradientTools::SetAlphaForAllKeys(line, runner, 0.25f, 0);
    EXPECT_EQ(line.colorGradient, WithAlphas({{0.25f, 0}, {0.25f, 1}}));
}

// Three-point changes need exactly three alpha keys. With two or four they leave the whole
// gradient alone, colours included, whether at once or over time. A negative time cancels the
// change; it does not count as 0.
TEST_F(GradientToolsTest, ChangesThatDoNothing) {
    using Change = std::function<void(engine::TrailRenderer&, Component&)>;
    const struct {
        const char* name;
        Gradient gradient;
        Change change;
    } cases[] = {
        {"three-point on two keys", WithAlphas({{1, 0}, {1, 1}}),
         [](auto& r, auto& c) { GradientTools::SetAlpha(r, c, 0.5f, 1); }},
        {"three-point at once on two keys", WithAlphas({{1, 0}, {1, 1}}),
         [](auto& r, auto&) { GradientTools::SetAlpha(r, 0.5f); }},
        {"three-point on four keys", WithAlphas({{1, 0}, {1, 0.3f}, {1, 0.6f}, {1, 1}}),
         [](auto& r, auto& c) { GradientTools::SetColorAndAlpha(r, c, Green, 0.5f, 0); }},
        {"animated three-point on four keys", WithAlphas({{1, 0}, {1, 0.3f}, {1, 0.6f}, {1, 1}}),
         [](auto& r, auto& c) { GradientTools::SetColorAndAlpha(r, c, Green, 0.5f, 1); }},
        {"negative time", threePoint, [](auto& r, auto& c) { GradientTools::SetColor(r, c, Green, -1); }},
        {"negative time on all keys", threePoint,
         [](auto& r, auto& c) { GradientTools::SetAlphaForAllKeys(r, c, 0, -0.5f); }},
    };
    for (const auto& [name, gradient, change] : cases) {
        trail.colorGradient = gradient;
        change(trail, runner);
        // Gives an animation that should not have started time to show itself.
        Step(3);
        EXPECT_EQ(trail.colorGradient, gradient) << name;
    }
}

TEST_F(GradientToolsTest, AnAnimationStepsOnGameTimeToTheExactTarget) {
    line.colorGradient = threePoint;
    std::vector<float> middle;
    const auto record = [&] {
        // The end keys go to 0 with the very first step, from 0.2 and 0.4; the middle one alone
        // moves gradually.
        EXPECT_EQ(line.colorGradient.alphaKeys[0].alpha, 0);
        EXPECT_EQ(line.colorGradient.alphaKeys[2].alpha, 0);
        EXPECT_EQ(line.colorGradient.colorKeys, threePoint.colorKeys);
        middle.push_back(line.colorGradient.alphaKeys[1].alpha);
    };

    // The first step comes at once, with the frame's quarter of the time.
    GradientTools::SetAlpha(line, runner, 0.1f, 0.25f);
    record();
    Step();
    record();
    // Game time stands still from here, so the three frames must leave the middle key where it
    // was.
    Time::SetScale(0);
    Step(3);
    record();
    Time::SetScale(1);
    Step(2);
    record();
    // Each frame is a quarter of the 0.25 seconds. From 0.8 towards 0.1 that gives 0.8 - 0.7 / 4 =
    // 0.625, then 0.45, which holds through the pause. The last value is compared exactly, because
    // the animation has to finish on the target and not beside it.
    EXPECT_THAT(middle, ElementsAre(FloatEq(0.625f), FloatEq(0.45f), FloatEq(0.45f), 0.1f));

    // Once the animation is over, a change at once stays.
    Step(2);
    GradientTools::SetAlpha(line, runner, 0.7f, 0);
    Step(2);
    EXPECT_EQ(line.colorGradient.alphaKeys[1].alpha, 0.7f);
}

TEST_F(GradientToolsTest, ASecondAnimationTakesOverFromWhereTheFirstLeftIt) {
    line.colorGradient = threePoint;
    GradientTools::SetColor(line, runner, Blue, 0.5f);
    Step();
    const auto quarter = line.colorGradient.colorKeys;
    // The call and one frame make two steps of an eighth each, so red is a quarter of the way to
    // blue.
    EXPECT_EQ(quarter[0].color, (Color{0.75f, 0, 0.25f, 1}));

    // The first would write its keys again after the second has ended.
    GradientTools::SetAlphaForAllKeys(line, runner, 0, 0.125f);
    // Six frames also cover the time the first animation had left, 8 steps less the 2 taken, so it
    // would have shown itself if it were still running.
    Step(6);
    EXPECT_EQ(line.colorGradient.colorKeys, quarter);
    EXPECT_THAT(Alphas(line.colorGradient), ElementsAre(0, 0, 0));
}

// A change at once does not stop a running animation. That animation writes the colour keys it
// began with along with its alphas, so its next step undoes the new colour. To make such a change
// last, stop the animation first.
TEST_F(GradientToolsTest, AChangeAtOnceLastsUntilTheRunningAnimationsNextStep) {
    line.colorGradient = threePoint;
    GradientTools::SetAlpha(line, runner, 0, 1);
    GradientTools::SetColor(line, runner, Green, 0);
    EXPECT_EQ(line.colorGradient.colorKeys[1].color, Green);
    Step();
    EXPECT_EQ(line.colorGradient.colorKeys, threePoint.colorKeys);
}

TEST_F(GradientToolsTest, StoppingKeepsTheGradientAsItIs) {
    GradientTools::StopAllColorAlphaCoroutines(line, runner);  // nothing to stop

    line.colorGradient = threePoint;
    GradientTools::SetColorAndAlpha(line, runner, Green, 0, 1);
    Step();
    GradientTools::StopAllColorAlphaCoroutines(line, runner);
    const auto stopped = line.colorGradient;
    // Makes sure the animation had moved the gradient, as otherwise the check after it would prove
    // nothing.
    EXPECT_NE(stopped, threePoint);
    Step(5);
    EXPECT_EQ(line.colorGradient, stopped);
}

TEST_F(GradientToolsTest, ARendererThatIsDestroyedEndsItsAnimation) {
    GradientTools::SetAlphaForAllKeys(line, runner, 0, 1);
    // The runner lives on, so the animation has to notice by itself that its renderer is gone. The
    // line must not be read after this; the test passes if the frames run through.
    line.Object().Destroy();
    Step(5);
}

// On an offscreen context, so among the suites whose graphics driver leaks are not counted.
using GradientReadBackTest = GradientToolsTest;

TEST_F(GradientReadBackTest, ADrawnLineShowsItsChangedGradient) {
    // Declared before the renderer so that it exists first and is destroyed last, as the
    // renderer's graphics calls need a context.
    const platform::OffscreenContext context({160, 160});
    engine::Renderer renderer;
    // Matches the size drawn and read back, so that screen points from the camera can be used
    // directly as pixel positions.
    input.screenSize = {160, 160};
    const auto& camera = root.AddChild("Camera", {0, 0, -10}).Add<engine::Camera>();
    line.SetPoints({{-3, 0, 0}, {3, 0, 0}});
    line.startWidth = line.endWidth = 1;
    const auto draw = [&] {
        Step();
        renderer.Draw({{0, 0}, {160, 160}});
        return renderer.ReadPixels();
    };
    const auto colorAt = [&](const engine::Texture& picture, Vector3 point) {
        const auto pixel = camera.WorldToScreenPoint(point);
        return picture.At(int(pixel.x), int(pixel.y));
    };
    line.Object().SetActive(false);
    // A picture without the line, to compare with pixel by pixel. A faded spot is checked against
    // the background at that same spot, so the background need not be of one colour.
    const auto sky = draw();
    line.Object().SetActive(true);
    const auto isSky = [&](const engine::Texture& picture, Vector3 point) {
        return DrawExtensions::IsColorsApproximatelyEqual(colorAt(picture, point), colorAt(sky, point), 12);
    };
    const auto isColor = [&](const engine::Texture& picture, Vector3 point, Color color) {
        return DrawExtensions::IsColorsApproximatelyEqual(colorAt(picture, point), engine::Color32::From(color), 8);
    };
    const Vector3 middle{0, 0, 0}, nearEnd{-2.9f, 0, 0};

    GradientTools::Make3PointSolidColorStartEndFade(line.colorGradient, Red, 0.5f);
    auto picture = draw();
    EXPECT_TRUE(isColor(picture, middle, Red));
    EXPECT_TRUE(isSky(picture, nearEnd));
    EXPECT_FALSE(isSky(picture, middle));

    GradientTools::SetColor(line, runner, Blue, 0);
    picture = draw();
    EXPECT_TRUE(isColor(picture, middle, Blue));

    GradientTools::SetAlpha(line, runner, 0, 0.25f);
    // The call and these frames cover more than the 0.25 seconds, so the fade is complete before
    // the picture is taken.
    Step(4);
    picture = draw();
    EXPECT_TRUE(isSky(picture, middle));
}

TEST(GradientToolsLerpTest, MixesTheColoursAtEachKeyTime) {
    // Their colour keys' alphas are those of their alpha keys, as a mixed gradient's are.
    const Gradient a{{{Red, 0}, {Blue.WithAlpha(0), 1}}, {{1, 0}, {0, 1}}};
    const Gradient b{{{Blue.WithAlpha(0), 0}, {Red, 1}}, {{0, 0}, {1, 1}}};
    const auto keyTimes = [](const Gradient& g) {
        std::vector<float> times;
        for (const auto& key : g.colorKeys) times.push_back(key.time);
        return times;
    };

    // The same key times give one key per time.
    EXPECT_EQ(GradientTools::Lerp(a, b, 0), a);
    EXPECT_EQ(GradientTools::Lerp(a, b, 1), b);
    // The share is held to the range from 0 to 1, so 7 gives the second gradient and does not run
    // past it.
    EXPECT_EQ(GradientTools::Lerp(a, b, 7), b);
    const auto half = GradientTools::Lerp(a, b, 0.5f);
    // At time 0 red with alpha 1 meets blue with alpha 0, so half of each gives 0.5 in red, blue
    // and alpha.
    EXPECT_EQ(half.colorKeys[0].color, (Color{0.5f, 0, 0.5f, 0.5f}));
    EXPECT_THAT(Alphas(half), ElementsAre(0.5f, 0.5f));

    // Times come in the order first met, from the colour keys and then the alpha keys, unless left out.
    const Gradient c{{{Red, 0}, {Blue, 0.5f}}, {{1, 0.25f}, {1, 1}}};
    const Gradient d{{{Green, 0.75f}, {Green, 0}}, {{1, 0.25f}}};
    // The colour keys give 0, 0.5 and 0.75, with the second 0 skipped; the alpha keys add 0.25 and
    // 1. Both gradients supply times even at a share of 0, and the result is not sorted.
    EXPECT_THAT(keyTimes(GradientTools::Lerp(c, d, 0)), ElementsAre(0, 0.5f, 0.75f, 0.25f, 1));
    EXPECT_THAT(keyTimes(GradientTools::LerpNoAlpha(c, d, 0)), ElementsAre(0, 0.5f, 0.75f));
    EXPECT_THAT(keyTimes(GradientTools::LerpNoColor(c, d, 0)), ElementsAre(0.25f, 1));
    const auto mixed = GradientTools::LerpNoColor(c, d, 1);
    // The colour keys sit at the alpha keys' times here, so their colours are read from the
    // gradients at those times and not copied from existing keys.
    EXPECT_EQ(mixed.colorKeys[0].color, d.Evaluate(0.25f));
    EXPECT_EQ(mixed.alphaKeys, (std::vector<Gradient::AlphaKey>{{1, 0.25f}, {1, 1}}));

    // Every distinct time gets its key, however many there are.
    Gradient many;
    for (int i = 0; i <= 10; ++i) many.colorKeys.push_back({i % 2 ? Red : Blue, i / 10.0f});
    const auto manyMixed = GradientTools::Lerp(many, a, 0.5f);
    // The times 0 and 1 of the other gradient are already among the eleven, so no key is added.
    EXPECT_EQ(manyMixed.colorKeys.size(), 11u);
    EXPECT_EQ(manyMixed.alphaKeys.size(), 11u);
}

TEST(GradientToolsLerpTest, ASolidColourThatFadesAtBothEnds) {
    Gradient g = Gradient::Between(Red, Green);
    // Replaces the old keys altogether: nothing of red or green is left. Alpha climbs from 0 to 1
    // at the given time of 0.5 and falls back to 0, so 0.25 reads half.
    GradientTools::Make3PointSolidColorStartEndFade(g, Blue, 0.5f);
    EXPECT_EQ(g.Evaluate(0), Blue.WithAlpha(0));
    EXPECT_EQ(g.Evaluate(0.25f), Blue.WithAlpha(0.5f));
    EXPECT_EQ(g.Evaluate(0.5f), Blue);
    EXPECT_EQ(g.Evaluate(1), Blue.WithAlpha(0));
    EXPECT_THAT(Alphas(g), ElementsAre(0, 1, 0));
}

}  // namespace
