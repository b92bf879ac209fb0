/*
 * Checks how themes are earned, skipped, unlocked and restored from saved values. Progress fills a
 * bar in quarters; a full bar allows the next locked theme to be skipped, while unlocking opens
 * and applies it and empties the bar. Presets are written before Start, which is when the manager
 * reads them.
 */
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "level/LevelFixture.h"
#include "level/themes/ThemesManager.h"

class ThemesTest : public LevelFixture {
protected:
    static ThemesManager& Themes() { return *ThemesManager::Instance; }

    // Four steps of 0.25 fill the bar from empty.
    static void FillBar() {
        for (int i = 0; i < 4; ++i) Themes().IncrementTheme();
    }
};

TEST(ThemeProgressTest, OldPercentagesAreRead) {
    // A value up to 1 is already a fraction and one well above it is a percentage, so 75 becomes
    // 0.75. Just above 1 it is a full bar: 1.5 gives 1, not 0.015. Results stay within 0 and 1.
    for (const auto& [saved, progress] : {std::pair{75.0f, 0.75f}, {1.5f, 1}, {0.5f, 0.5f}, {-1, 0}, {101, 1}}) {
        EXPECT_FLOAT_EQ(ThemesManager::NormalizeProgress(saved), progress) << saved;
    }
}

TEST_F(ThemesTest, OnlyAFullBarSkipsAndTheSkippedComeRoundAgain) {
    Start();
    Themes().IncrementTheme();
    Themes().TryToSkipCurrentTheme();
    // At a quarter the skip is refused and the progress is kept.
    EXPECT_EQ(Themes().CurrentThemeProgress(), 0.25f);

    std::vector<int> offered;
    for (int i = 0; i < 5; ++i) {
        offered.push_back(Themes().NextLockedTheme()->id);
        FillBar();
        Themes().TryToSkipCurrentTheme();
    }
    EXPECT_THAT(offered, testing::ElementsAre(1, 2, 3, 4, 1));
}

TEST_F(ThemesTest, AnUnlockedThemeIsAppliedAndSavedAtOnce) {
    Start();
    FillBar();
    Themes().UnlockNextTheme();
    EXPECT_EQ(Themes().CurrentThemeProgress(), 0);

    // Nothing is saved by hand before this, so the unlocking itself must have stored the theme.
    Restart();
    EXPECT_TRUE(Themes().IsItemOpened(1));
    EXPECT_EQ(engine::Camera::Main().backgroundColor, Themes().Themes()[1].cameraColor);
    EXPECT_EQ(engine::RenderSettings::Current().fog.color, Themes().Themes()[1].fogColor);
}

TEST_F(ThemesTest, ThereIsAlwaysANextThemeUntilAllAreOpened) {
    // The repeated 1 and the unknown 77 must not count: 0 to 3 are open, and the six themes are
    // complete after two more.
    Preset("ThemesManager.opened", "[0, 1, 1, 2, 3, 77]");
    Preset("ThemesManager.skipped", "[4]");
    Start();
    // Theme 5 comes before 4, because a skipped theme waits until no other locked one is left.
    Themes().UnlockNextTheme();
    EXPECT_EQ(Themes().CurrentTheme().id, 5);
    EXPECT_FALSE(Themes().IsAllOpened());

    Themes().UnlockNextTheme();
    EXPECT_EQ(Themes().CurrentTheme().id, 4);
    EXPECT_TRUE(Themes().IsAllOpened());
    Themes().UnlockNextTheme();
    EXPECT_EQ(Themes().OpenedThemesCount(), 6);
}

TEST_F(ThemesTest, ASavedThemeOutsideTheListReadsAsItsNearestEnd) {
    for (const auto& [saved, id] : {std::pair{"-3", 0}, {"99", 5}}) {
        Preset("ThemesManager.current", saved);
        Start();
        EXPECT_EQ(Themes().CurrentTheme().id, id) << saved;
        EXPECT_EQ(engine::Camera::Main().backgroundColor, Themes().Themes()[id].cameraColor) << saved;
        // Closes the game so that the next pass loads its own preset.
        Quit();
    }
}
