// The HUD as the player sees it over the board, on a 9:16 and a 20:9 screen.
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/render/Camera.h"
#include "level/Level.h"
#include "level/destroyables/Destroyable.h"
#include "level/layouts/LevelsGenerator.h"
#include "screens/HUD.h"
#include "support/GameTest.h"
#include "ui/widgets/CollectableProgressBar.h"
#include "ui/widgets/ScoreTextSpawner.h"

namespace {

class HudLayoutTest : public GameTest {
protected:
    static engine::Rectangle ScreenRectOf(const RectObject& rect) {
        const auto& canvas = *engine::Canvas::Of(rect);
        const auto box = rect.LocalRect();
        return {canvas.LocalToScreen(rect, box.min), canvas.LocalToScreen(rect, box.max)};
    }

    void PlayLevel(int level, int screenHeight) {
        options.screenSize = {720, screenHeight};
        PresetLevel(level);
        Start();
        Tap("Play");
        Wait(1);
    }
};

// It reads the same over balloons, coins and every sky, and no line of objects hides under it: no object's middle comes
// nearer to it than half its height.
TEST_F(HudLayoutTest, TheGiftBarIsSolidAndStandsClearOfTheObjects) {
    for (const int height : {1280, 1600}) {
        for (const int level : {1, 9, 21}) {
            SCOPED_TRACE(fmt::format("level {} on a screen of 720 by {}", level, height));
            PlayLevel(level, height);
            auto& pill = *HUD::Instance->GetCollectableProgressBar().Object().Parent();
            const auto images = pill.FindAllInChildren<engine::Image>();
            ASSERT_GT(images.size(), 3U);
            for (const auto* image : images) EXPECT_EQ(image->GetColor().a, 1) << image->Object().Path();

            auto clearance = ScreenRectOf(*pill.AsRect());
            const float margin = clearance.Height() / 2;
            clearance.min.y -= margin;
            clearance.max.y += margin;
            int objectsOnScreen = 0;
            for (const auto* object : Game().GetScene().Root().FindAllInChildren<Destroyable>()) {
                if (!object->Object().IsActiveInScene()) continue;
                const Vector2 pixel = PixelOf(object->Object().Position());
                if (pixel.y > static_cast<float>(height)) continue;
                ++objectsOnScreen;
                EXPECT_FALSE(clearance.Contains(pixel))
                    << object->Object().Path() << " at " << pixel.x << ", " << pixel.y;
            }
            EXPECT_GT(objectsOnScreen, 10);
            Quit();
        }
    }
}

// Many objects pop at once, some of them at the screen's edges: every text keeps clear of the others, and inside the
// screen from where it starts to where it has risen.
TEST_F(HudLayoutTest, RewardTextsStayApartAndInsideTheScreen) {
    for (const int height : {1280, 1600}) {
        SCOPED_TRACE(height);
        PlayLevel(9, height);
        const Vector2 screen(720, static_cast<float>(height));
        const auto worldAt = [&](Vector2 viewport) {
            return engine::Camera::Main().ViewportToWorldPoint({viewport, 20});
        };
        std::vector<ScoreText*> texts;
        for (int i = 0; i < 5; ++i)
            texts.push_back(&ScoreTextSpawner::Instance->ShowWorldText(worldAt({0.5f, 0.5f}), "+38"));
        for (const Vector2 edge : {Vector2(0, 0.5f), Vector2(1, 0.5f), Vector2(0.5f, 1), Vector2(0.5f, 0)})
            texts.push_back(&ScoreTextSpawner::Instance->ShowWorldText(worldAt(edge), "+1234"));

        const engine::Rectangle inside{{}, screen};
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const auto box = texts[i]->ScreenBox();
            EXPECT_TRUE(inside.Contains(box.min) && inside.Contains(box.max)) << "text " << i;
            for (std::size_t j = 0; j < i; ++j) {
                const auto other = texts[j]->ScreenBox();
                EXPECT_FALSE(box.Overlaps(other)) << "texts " << j << " and " << i;
            }
        }
        Wait(0.4f);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const auto box = texts[i]->ScreenBox();
            EXPECT_TRUE(inside.Contains(box.min) && inside.Contains(box.max)) << "text " << i << " on its way up";
        }
        Quit();
    }
}

// On the stairs a bottle pops its way down a column: a candy's text stands two units above it and rises five, a
// balloon's rises less, and each comes while those before it slow down and fade out at the top of their rise.
TEST_F(HudLayoutTest, OnTheStairsANewRewardTextKeepsClearOfThoseStillFadingOut) {
    options.screenSize = {720, 1280};
    PresetLevel(29);
    Preset("currentStairsModeCompletedLevels", "10");
    Start();
    Tap("PlayStairs");
    Wait(1);
    ASSERT_EQ(LevelsGenerator::Instance->CurrentLevel().CurrentMode(), Level::Mode::Stairs);
    const Vector3 spot = engine::Camera::Main().ViewportToWorldPoint({0.5f, 0.35f, 20});

    std::vector<Ref<ScoreText>> texts;
    std::set<std::pair<std::size_t, std::size_t>> overlapping;
    const auto fly = [&](float seconds) {
        for (float flown = 0; flown < seconds; flown += input.seconds) {
            Step();
            for (std::size_t i = 0; i < texts.size(); ++i) {
                for (std::size_t j = 0; j < i; ++j) {
                    if (texts[i] && texts[j] && texts[i]->ScreenBox().Overlaps(texts[j]->ScreenBox()))
                        overlapping.emplace(j, i);
                }
            }
        }
    };
    for (int i = 0; i < 8; ++i) {
        const float rise = i % 3 == 2 ? ScoreText::DefaultRise : 5;
        texts.emplace_back(ScoreTextSpawner::Instance->ShowWorldText(spot, fmt::format("+{}", 30 + i), rise));
        fly(0.2f);
    }
    fly(1);
    EXPECT_TRUE(std::ranges::none_of(texts, [](const Ref<ScoreText>& text) { return bool(text); }));
    EXPECT_THAT(overlapping, testing::IsEmpty());
}

}  // namespace
