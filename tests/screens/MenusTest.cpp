/*
 * Walks through the menu, HUD, map, settings and lost-boss window by tapping buttons as a player
 * would, then checks what can be seen and clicked. StartAtLevel opens the menu at a chosen level,
 * and tests that loop over levels end each pass with Quit so that the next starts a game of its
 * own. LoseToTheBoss sets up the tests where a video can still beat the boss.
 */
#include "engine/canvas/Image.h"
#include "level/LevelController.h"
#include "level/input/PlayerController.h"
#include "merge/NewItemWindow.h"
#include "screens/GameOverWindow.h"
#include "screens/HUD.h"
#include "screens/MainMenu.h"
#include "screens/SettingsWindow.h"
#include "screens/completed/CompletedWindow.h"
#include "screens/map/MapLevelIconsView.h"
#include "screens/map/MapLevelItem.h"
#include "screens/map/MapView.h"
#include "support/AdsTest.h"
#include "ui/buttons/SettingsCasualButton.h"

class MenusTest : public AdsTest {
protected:
    /// A star marks a bubble with a reward.
    std::string MapText() const {
        // Each item adds a space after its text, so the expected strings end with one too.
        std::string text;
        for (const auto& item : Get<MapView>().Items()) text += item->Text() + (item->IconsView() ? "* " : " ");
        return text;
    }

    void LoseToTheBoss() {
        StartAtLevel(5);
        Tap("Play");
        Wait(0.5f);
        LevelController::Instance->LoseLevel();
    }
};

TEST_F(MenusTest, TheMenuOffersMoreAsTheLevelsGoUp) {
    const struct {
        int level;
        bool hasTasks, hasCollection;
    } cases[] = {{1, false, false}, {2, true, false}, {3, true, true}};
    // Tasks appear from level 2 and the collection from level 3, and a button stays once it has
    // come. The board's input is off throughout, so a tap on the menu cannot reach the game
    // beneath it.
    for (const auto [level, hasTasks, hasCollection] : cases) {
        SCOPED_TRACE(level);
        StartAtLevel(level);
        EXPECT_TRUE(Sees(fmt::format("LEVEL {}", level)));
        EXPECT_EQ(CanClick("Tasks"), hasTasks);
        EXPECT_EQ(CanClick("Collection"), hasCollection);
        EXPECT_EQ(MainMenu::Instance->collectionButton->indicator->IsActive(), hasCollection);
        EXPECT_FALSE(PlayerController::Instance->IsEnabled());
        Quit();
    }
}

// Nothing of the board peeks around the menu's buttons: no price, badge or lock message, which would read as a second
// one beside the stairs' own. They are back with the level.
TEST_F(MenusTest, TheMenuStandsOverABareBoard) {
    StartAtLevel(3);
    EXPECT_TRUE(Sees("NEW MODE"));
    EXPECT_FALSE(Sees("UNLOCKS AT LEVEL"));
    EXPECT_FALSE(Sees("OPEN"));
    Tap("Play");
    Wait(1);
    EXPECT_TRUE(Sees("UNLOCKS AT LEVEL"));
    EXPECT_TRUE(Sees("OPEN"));
}

TEST_F(MenusTest, ADoubleTapStartsTheLevelOnceAndHomeLeadsBack) {
    StartAtLevel(2);
    const auto play = FindButton("Play").value();
    TapAt(play);
    // The second tap lands where Play was, now over the running level, and must not count as
    // another start.
    TapAt(play);
    EXPECT_EQ(EventCount("level_progression"), 1);

    Tap("Home");
    EXPECT_TRUE(MainMenu::Instance->IsOpen() && !HUD::Instance->IsOpen());
    Tap("Play");
    EXPECT_TRUE(HUD::Instance->IsOpen());
}

TEST_F(MenusTest, TheHudNumbersEveryLevelButABonusOne) {
    // The first element is spelled out as a pair to give the list its type; the others follow in
    // plain braces.
    for (const auto& [level, header] : {std::pair(3, "LEVEL 3"), {4, "BONUS"}, {5, "LEVEL 5"}}) {
        StartAtLevel(level);
        Tap("Play");
        Wait(0.5f);
        EXPECT_TRUE(Sees(header)) << DescribeScreen();
        EXPECT_FALSE(Sees("LEVEL 4"));
        EXPECT_EQ(HUD::Instance->bossLevelGroup->IsActive(), level == 5);
        Quit();
    }
}

TEST_F(MenusTest, TheMapShowsTheLevelsAroundTheCurrentOne) {
    StartAtLevel(1);
    EXPECT_EQ(MapText(), "1 2 3 BONUS BOSS 6 7* BONUS 9 ");

    LevelController::Instance->SetCurrentLevelNumber(20);
    Step(2);
    // The map runs from four levels before the current one to eight after it, here 16 to 28; at
    // level 1 nothing lies before, which leaves 1 to 9. Level 20 could be a bonus by its place in
    // fours, but the boss comes first.
    EXPECT_EQ(MapText(), "BONUS 17 18 19 BOSS 21* 22 23 BONUS BOSS 26 27 BONUS ");
    EXPECT_TRUE(log.WasLogged("AddIconsTo(28, 1 icons): NO item with such level."));

    auto& map = Get<MapView>();
    const auto& current = *map.CurrentLevelItem();
    EXPECT_EQ(current.GetColor(), current.bossColor);
    EXPECT_NEAR(PixelOf(current.Object().Position()).x, options.screenSize.x / 2.0f, 1);
    EXPECT_EQ(map.GetLevelItem(21)->IconsView()->Icons().at(0)->GetSprite(), map.bonusLevelData[2].sprite);

    // Eight levels ahead would overflow an int, so the map ends at INT_MAX: four before, the level
    // itself and one after make six.
    map.Initialize(INT_MAX - 1, 0);
    EXPECT_EQ(map.Items().size(), 6u);
}

TEST_F(MenusTest, SettingsLastAndClosingThemReturnsToTheMenu) {
    StartAtLevel(2);
    Tap("Settings");
    // Vibration is tapped twice and ends where it began, while sounds are tapped once and end
    // switched off. The restart then shows both states being read back.
    for (const auto* button : {"Sounds", "Vibration", "Vibration", "HIDE", "CloseSettings"}) Tap(button);
    EXPECT_TRUE(MainMenu::Instance->IsOpen());

    Restart();
    Tap("Settings");
    Wait(0.5f);
    const auto& settings = *SettingsWindow::Instance;
    EXPECT_TRUE(settings.AreUpgradeIndicatorsHidden() && CanClick("SHOW"));
    EXPECT_EQ(settings.soundsButton->IconField().GetSprite(), settings.soundsOff);
    EXPECT_EQ(settings.vibroButton->IconField().GetSprite(), settings.vibroOn);
}

TEST_F(MenusTest, AWindowThatOpensOverTheSettingsStaysOnScreen) {
    // Left at the level's end, which comes back a moment after the start.
    Preset("currentGiftsCount", "3");
    StartAtLevel(3);
    Tap("Settings");
    EXPECT_TRUE(WaitUntil([] { return NewItemWindow::Instance->IsOpen(); }, 2));
    Wait(1);
    EXPECT_TRUE(CanClick("Claim")) << DescribeScreen();
    EXPECT_FALSE(MainMenu::Instance->IsOpen());
}

TEST_F(MenusTest, AVideoBeatsTheBossThatHasWon) {
    LoseToTheBoss();
    Tap("SkipBoss");
    WatchAd();
    // The lost level turns into a completed one: the usual window opens and the boss counts as
    // killed.
    EXPECT_TRUE(WaitUntil([] { return CompletedWindow::Instance->IsOpen(); }));
    EXPECT_EQ(EventCount("boss_killed"), 1);
}

TEST_F(MenusTest, AVideosRewardThatComesAfterTryAgainLeavesThePlayerInTheMenu) {
    LoseToTheBoss();
    Tap("SkipBoss");
    const auto grantReward = CloseVideoAndHoldReward();
    Tap("TryAgain");
    grantReward();
    // Gives a completed window time to open if the late reward had wrongly started one; the level
    // must still be 5.
    Wait(3);
    EXPECT_TRUE(MainMenu::Instance->IsOpen());
    EXPECT_EQ(LevelController::Instance->CurrentLevel(), 5);
}
