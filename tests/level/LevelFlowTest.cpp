/*
 * Follows whole levels from the menu through rounds, rewards and restarts, and checks that nothing
 * is lost, paid twice or reported twice on the way. Most tests preset saves, start the game, act
 * through taps and drags, and then compare the controllers' state, often after Restart or a second
 * Start. Two tests at the top use bare controllers instead, to check the rules for level kinds and
 * for counts. Times matter throughout: a wait either lets a window or payment arrive, or gives
 * something unwanted the chance to happen.
 */
#include <regex>

#include "level/GameManager.h"
#include "level/LevelFixture.h"
#include "level/destroyables/Booster.h"
#include "level/destroyables/MultiplierGift.h"
#include "level/input/PlayerController.h"
#include "level/themes/ThemesManager.h"
#include "merge/grid/Grid.h"
#include "platform/local/StandIns.h"
#include "screens/HUD.h"
#include "screens/MainMenu.h"
#include "screens/completed/CompletedWindow.h"
#include "screens/quests/QuestsManager.h"
#include "ui/buttons/HyperCasualButton.h"
#include "ui/tutorial/TutorialViewMerge.h"
#include "ui/tutorial/TutorialViewTap.h"

using LevelFlowTest = LevelFixture;

namespace {

/// What an analytics service was told of the ends of the level, in order: "Complete", "Fail".
std::vector<std::string> EndsOf(int level, const platform::AnalyticsLog& told) {
    // The event services name the end, the progression service gives its status.
    static const std::regex event(R"re("level_number":"?(\d+)"?,"level_progression_type":"(Complete|Fail)")re");
    // Here the level is the "first" field and the status a number: "status":3,"first":"10" is a
    // "Fail" of level 10.
    static const std::regex progression(R"re("status":([23]),"first":"(\d+)")re");
    std::vector<std::string> ends;
    for (const auto& line : told.Lines()) {
        // The match declared here is also in scope in the else branch, where the second search
        // fills it anew. Ends of other levels are passed over, so a log may hold several levels.
        if (std::smatch end; std::regex_search(line, end, event) && end[1] == std::to_string(level)) {
            ends.push_back(end[2]);
        } else if (std::regex_search(line, end, progression) && end[2] == std::to_string(level)) {
            ends.push_back(end[1] == "2" ? "Complete" : "Fail");
        }
    }
    return ends;
}

}  // namespace

TEST(LevelKindTest, FollowsPeriodsAndForcedLevels) {
    LevelController flow;
    flow.bonusLevelForcedLevels = {7};
    // While bonus levels are off, even a forced one is ordinary.
    EXPECT_FALSE(flow.IsBonusLevel(4) || flow.IsBonusLevel(7) || flow.IsBossLevel(5));

    flow.enableBonusLevel = true;
    // Level 8 is a bonus by its period and level 7 because it is forced.
    EXPECT_TRUE(flow.IsBonusLevel(8) && flow.IsBonusLevel(7));
    EXPECT_FALSE(flow.IsBonusLevel(6));

    // A period of 0 means that no level is a bonus by its number; the forced ones remain.
    flow.bonusLevelEachNthLevel = 0;
    EXPECT_TRUE(flow.IsBonusLevel(7));
    EXPECT_FALSE(flow.IsBonusLevel(8));
}

TEST(ProgressionRulesTest, GoalsAndRowsFollowRulesThenEaseDownToNothing) {
    ProgressionController rules;
    // Levels below the first rule keep the built-in counts, and the rule gives level 5 its 8.
    rules.giftsRules = {{5, 8}};
    EXPECT_EQ(rules.GetGiftsCountFor(2), 3);
    EXPECT_EQ(rules.GetGiftsCountFor(3), 4);
    EXPECT_EQ(rules.GetGiftsCountFor(5), 8);

    rules.destroyablesCountRules = {{2, 5}};
    // The first three tries cost nothing, then each takes one object away: 5 tries give 16 - 2 =
    // 14. At 40 tries the subtraction would go to -21, and the count stops at 0. Level 2 has a
    // rule of its own and keeps its 5 throughout.
    for (const auto& [tries, count] : {std::pair{0, 16}, {3, 16}, {4, 15}, {5, 14}, {40, 0}}) {
        rules.SetTriesCount(tries);
        EXPECT_EQ(rules.GetDestroyablesCountFor(10), count) << tries;
        EXPECT_EQ(rules.GetDestroyablesCountFor(2), 5);
    }
}

TEST_F(LevelFlowTest, ABossWinsOverABonus) {
    // Level 20 is a multiple of both 4 and 5, so it would be a bonus level and a boss level at
    // once.
    PresetLevel(20);
    Start();
    EXPECT_TRUE(Flow().IsCurrentLevelIsBoss());
    EXPECT_FALSE(Flow().IsCurrentLevelIsBonus());
}

TEST_F(LevelFlowTest, TheTutorialLeadsThroughARoundAPurchaseAndAMergeAndOnlyThenSaves) {
    Start();
    Tap("Play");
    PlayRound();
    EXPECT_TRUE(Flow().IsOnLevel()) << "the first round must fall short of the gift";
    EXPECT_FALSE(CanClick("Home"));

    // Losing the focus normally saves the game. During the tutorial it must not, or a restart
    // would resume halfway through the steps.
    Game().SetFocused(false);
    Step();
    Game().SetFocused(true);
    EXPECT_FALSE(platform::Saves().Has("GoldAmount"));

    Wait(1);
    EXPECT_FALSE(CanPress("Start")) << "the mask leaves only Buy";
    // Created before the drag, which aims at the drink itself, so a count of 0 means that the mask
    // stopped the press.
    const engine::Heard picked(Board().OnItemPicked);
    const auto firstDrink = PixelOf(Board().Items().at(0)->Object().Position());
    Drag(firstDrink, firstDrink + Vector2(0, 200));
    EXPECT_EQ(picked.Count(), 0) << "nor the board";
    Tap("Buy");
    ASSERT_TRUE(WaitUntil([] { return !HUD::Instance->TutorialMerge().IsHidden(); }, 2));
    EXPECT_FALSE(HUD::Instance->GetTutorialViewTap().Object().IsActiveInScene()) << "one hand at a time";
    Wait(0.5f);
    ASSERT_EQ(Board().Items().size(), 2u);
    EXPECT_FALSE(CanClick("Start"));
    // Merges the first drink with the bought one. This is the last step, after which saving
    // begins.
    Drag(PixelOf(Board().Items()[0]->Object().Position()), PixelOf(Board().Items()[1]->Object().Position()));
    ASSERT_TRUE(WaitUntil([] { return Flow().IsTutorialCompleted(); }, 2));

    const auto gold = Gold();
    Restart();
    EXPECT_TRUE(Flow().IsTutorialCompleted());
    EXPECT_EQ(Gold(), gold);
    // Two drinks of level 1 have become one of level 2, and the restart has kept it.
    EXPECT_EQ(Board().Items().at(0)->Level(), 2);
}

TEST_F(LevelFlowTest, TheTutorialSkipsWhatThePlayerCannotDo) {
    // The board holds a single drink, so there is no pair to merge, and the test makes no
    // purchase. The tutorial must still finish by itself instead of waiting behind its mask.
    Preset("MergeSystem.Progress", R"({"progress": 0, "level": 90})");
    PresetDrinks({{1, 0}});
    Start();
    Tap("Play");
    PlayRound();
    EXPECT_TRUE(WaitUntil([] { return Flow().IsTutorialCompleted(); }, 2));
    Wait(0.5f);
    EXPECT_TRUE(CanClick("Start"));
}

TEST_F(LevelFlowTest, WithoutAFirstDrinkTheTutorialGoesOnToThePurchase) {
    // The saved purse is empty, yet the tap on Buy must still bring a drink, or the mask would
    // leave the player with nothing to do.
    Preset("GoldAmount", "0");
    Start();
    Tap("Play");
    Wait(1);
    ASSERT_TRUE(Board().Items().empty());
    EXPECT_FALSE(CanPress("Start")) << "the mask leaves only Buy";
    Tap("Buy");
    Wait(0.5f);
    ASSERT_EQ(Board().Items().size(), 1u);
    // A single drink cannot be merged, so the merge step is passed over as well.
    EXPECT_TRUE(WaitUntil([] { return Flow().IsTutorialCompleted(); }, 2));
    EXPECT_TRUE(CanClick("Start"));
}

TEST_F(LevelFlowTest, TheBoxesTutorialWaitsForAPairThatStays) {
    Preset("isTutorialCompleted", "true");
    Start();
    Tap("Play");
    const auto spawnBox = [this] { return Board().SpawnBox(1, Board().GetGrid().GetFreeCell()); };
    const auto first = spawnBox();
    const auto unpacked = spawnBox();
    // Shorter than the delay before the hint, so the pair breaks up before the hand would appear.
    Wait(0.4f);
    unpacked->Destruct();
    Wait(1);
    // A full second after the pair was broken, the hint that was due must not come.
    EXPECT_TRUE(HUD::Instance->TutorialMerge().IsHidden());

    // Pairs with the first box. Left alone for a second, the two bring up the hint, and merging
    // them hides it and saves that it is done.
    const auto second = spawnBox();
    Wait(1);
    EXPECT_FALSE(HUD::Instance->TutorialMerge().IsHidden());
    Drag(PixelOf(first->Object().Position()), PixelOf(second->Object().Position()));
    Wait(0.5f);
    EXPECT_TRUE(HUD::Instance->TutorialMerge().IsHidden());
    EXPECT_TRUE(platform::Saves().Get("IsBoxesMergeTutorialCompleted", false));
}

TEST_F(LevelFlowTest, TheLastGiftAnnouncesTheNextObjectAndItsClaimCompletesTheLevel) {
    Enter(3, {{6, 0}, {6, 1}, {6, 2}, {6, 3}});
    Tap("Start");
    ASSERT_TRUE(WaitUntil([] { return !Flow().IsOnLevel(); }));
    EXPECT_FALSE(PlayerController::Instance->IsEnabled());

    ASSERT_TRUE(WaitUntil([this] { return Sees("NEW LEVEL 4 ITEM UNLOCKED!"); }, 2));
    EXPECT_TRUE(Sees("PERMANENT RANGE"));
    EXPECT_EQ(Gems(), 4u) << "a gift beyond the goal still pays";
    // The gems may include a gift popped past the goal, but the counter stops at the goal itself.
    EXPECT_EQ(Progress().CurrentGiftsCount(), Progress().GetGiftsCountFor(3));

    // Read before the claim, which ends the round and pays it.
    const auto gold = Gold();
    Tap("CLAIM");
    Wait(1.2f);
    EXPECT_TRUE(CompletedWindow::Instance->IsOpen());
    EXPECT_GT(Gold(), gold) << "the running round is paid";
    // The object just announced is already on the board.
    EXPECT_NE(dynamic_cast<Bomb*>(RowAt(3).at(3).Get()), nullptr);
    ExpectDrinksInTheirCells();
}

TEST_F(LevelFlowTest, AGameLeftBetweenTheLastGiftAndTheRewardStartsAtTheLevelsEnd) {
    PresetNoQuests();
    Enter(3, {{6, 0}, {6, 1}, {6, 2}, {6, 3}});
    Tap("Start");
    ASSERT_TRUE(WaitUntil([this] { return Sees("NEW LEVEL 4 ITEM UNLOCKED!"); }));
    // The first pass restarts at the announcement. It ends with the completed window open, so the
    // second pass restarts from there. Both must come back to the announcement on level 3.
    for (const auto* moment : {"while the next object is announced", "in the completed window"}) {
        SCOPED_TRACE(moment);
        // A crash after the save of a lost focus is the same.
        Restart();
        EXPECT_EQ(Flow().CurrentLevel(), 3);
        ASSERT_TRUE(WaitUntil([this] { return Sees("NEW LEVEL 4 ITEM UNLOCKED!"); }, 2)) << DescribeScreen();
        Tap("CLAIM");
        ASSERT_TRUE(WaitUntil([] { return CompletedWindow::Instance->IsOpen(); }));
    }

    Tap("ThemeOk");
    const auto gold = Gold();
    Tap("Next");
    // Gives the payment a moment to reach the purse before the amount is noted.
    Wait(0.3f);
    const auto paid = Gold();
    EXPECT_GT(paid, gold);
    Restart();
    Wait(2);
    EXPECT_FALSE(Sees("NEW LEVEL 4 ITEM UNLOCKED!")) << "the reward is taken once";
    EXPECT_EQ(Flow().CurrentLevel(), 4);
    // Neither paid again nor lost, and the gifts of the finished level are gone.
    EXPECT_EQ(Gold(), paid);
    EXPECT_EQ(Progress().CurrentGiftsCount(), 0);
}

TEST_F(LevelFlowTest, ClicksAndSwipesOverTheLevelCompleteWindowLeaveTheBoardAlone) {
    // Pairs all over the board, so that any press that got through would pick, and any release would merge.
    std::vector<Placed> drinks;
    for (int cell = 0; cell < 11; ++cell) drinks.push_back({6, cell});
    Enter(3, drinks);
    // A picture of the board by cell: a drink that was moved, merged or added would change it,
    // whatever the order of the items.
    const auto levels = [this] {
        std::map<int, int> byCell;
        for (const auto& drink : Board().Items()) byCell[Board().GetGrid().GetIndex(drink->GetCell())] = drink->Level();
        return byCell;
    };
    const auto before = levels();
    // Must listen before the round, since the level completes long before the count is read.
    const engine::Heard completed(Flow().OnLevelComplete);
    Tap("Start");
    ASSERT_TRUE(WaitUntil([this] { return Sees("NEW LEVEL 4 ITEM UNLOCKED!"); }, 20));
    Tap("CLAIM");

    const engine::Heard picked(Board().OnItemPicked);
    ASSERT_TRUE(WaitUntil([this] { return CanClick("ThemeOk"); }, 5)) << DescribeScreen();
    ExpectDrinksInTheirCells();
    const auto ok = *FindButton("ThemeOk");
    // Both drags start on or beside the button and run over the board, one upward and one across,
    // so each has a press and a release that could reach a drink.
    Drag(ok, ok + Vector2(0, -120));
    Drag(ok + Vector2(80, 0), ok + Vector2(-80, -40));
    Tap("ThemeOk");
    ASSERT_TRUE(WaitUntil([this] { return CanClick("Next"); }, 5)) << DescribeScreen();
    const auto gold = Gold();
    // Read before the tap on Next, while it is still this level's reward.
    const auto reward = CurrencyController::Instance->LevelGoldReward();
    Tap("Next");
    Wait(1.5f);

    EXPECT_EQ(picked.Count(), 0);
    EXPECT_EQ(levels(), before);
    // An exact sum: a second payment, or one from a tap that went through twice, would show here.
    EXPECT_EQ(Gold(), gold + reward);
    EXPECT_EQ(completed.Count(), 1);
    ASSERT_TRUE(WaitUntil([this] { return CanClick("Play"); }, 5)) << DescribeScreen();
    EXPECT_EQ(Flow().CurrentLevel(), 4);
}

TEST_F(LevelFlowTest, AGameLeftAfterTheLevelsRewardGoesOnWithTheNextLevel) {
    PresetNoQuests();
    Enter(3, {{6, 0}, {6, 1}, {6, 2}, {6, 3}});
    Tap("Start");
    ASSERT_TRUE(WaitUntil([this] { return Sees("NEW LEVEL 4 ITEM UNLOCKED!"); }));
    Tap("CLAIM");
    ASSERT_TRUE(WaitUntil([this] { return CanPress("ThemeOk"); }));
    Tap("ThemeOk");
    const auto gold = Gold();
    Tap("Next");
    // Read without a wait: the purse must already hold the whole reward after the tap, although
    // the window goes on counting it down.
    const auto paid = Gold();
    ASSERT_GT(paid, gold);
    Wait(0.5f);
    ASSERT_TRUE(CompletedWindow::Instance->IsOpen()) << "the reward is still counting down";

    // Started again without quitting, as after a crash: only what the frame of the tap committed is there.
    Start();
    // The level, the gold and the cleared gifts must be saved together. With only the gold saved,
    // the restart would offer the reward a second time; with only the level saved, the reward
    // would be lost.
    EXPECT_EQ(Flow().CurrentLevel(), 4);
    EXPECT_EQ(Gold(), paid);
    EXPECT_EQ(Progress().CurrentGiftsCount(), 0);
    Wait(2);
    EXPECT_FALSE(Sees("NEW LEVEL 4 ITEM UNLOCKED!"));
}

TEST_F(LevelFlowTest, ALevelResumedAfterASaveInItsCompletedWindowCountsOnce) {
    // "Complete 2 levels".
    Preset("quests", R"([{"Key": 8, "Value": [0, 0]}])");
    Enter(3, {{6, 0}, {6, 1}, {6, 2}, {6, 3}});
    const auto& themes = *ThemesManager::Instance;
    // Copied before the first restart, because the manager it is read from belongs to this run.
    // One step is what a single completion adds.
    const float progress = themes.CurrentThemeProgress() + themes.progressIncrementStep;
    Tap("Start");
    // The level's end is reached three times. The first two visits are cut off by a save and a new
    // start, at different pages of the window; the empty moment leaves the loop with the game
    // still running.
    for (const std::string moment : {"on the leaderboard", "on the theme's page", ""}) {
        SCOPED_TRACE(moment);
        ASSERT_TRUE(WaitUntil([this] { return Sees("NEW LEVEL 4 ITEM UNLOCKED!"); })) << DescribeScreen();
        Tap("CLAIM");
        ASSERT_TRUE(WaitUntil([] { return CompletedWindow::Instance->IsOpen(); }));
        if (moment != "on the leaderboard") {
            ASSERT_TRUE(WaitUntil([this] { return CanPress("ThemeOk"); }));
        }
        if (moment.empty()) break;

        // A video that takes the focus saves, and the game is killed while it plays.
        Wait(0.1f);
        Game().SetFocused(false);
        Step();
        Start();
    }

    EXPECT_FLOAT_EQ(ThemesManager::Instance->CurrentThemeProgress(), progress);
    EXPECT_EQ(QuestsManager::Instance->GetQuestById(8)->CurrentData.currentStepsCount, 1);
    // Makes the game save, so that the counter below can be read from the saves.
    Game().SetFocused(false);
    Step();
    EXPECT_EQ(platform::Saves().Get("currentStairsModeCompletedLevels", 0), 1);
    EXPECT_EQ(std::ranges::count_if(Game().GetStandIns().typedAnalytics.log.Lines(),
                                    [](const std::string& line) {
                                        return line.find(R"("level_progression_type":"Complete")") != std::string::npos;
                                    }),
              1);
}

TEST_F(LevelFlowTest, EveryWayALevelEndsReachesEachAnalyticsServiceOnce) {
    Preset("ThemesManager.opened", "[0, 1, 2, 3, 4, 5]");
    const auto claimTheNextObject = [this] {
        // Shared by the table below. A failed ASSERT leaves the lambda alone, and the case then
        // goes on to wait for its leave button.
        Tap("Start");
        ASSERT_TRUE(WaitUntil([this] { return Sees("NEW LEVEL 4 ITEM UNLOCKED!"); })) << DescribeScreen();
        Tap("CLAIM");
    };
    const auto loseThenWatchTheSkipVideo = [this] {
        // No taps at all, so the boss wins. The video then turns the defeat into a win, which is
        // why this way reports two ends.
        Fight(0);
        ASSERT_TRUE(WaitUntil([this] { return CanClick("SkipBoss"); })) << DescribeScreen();
        Tap("SkipBoss");
        ASSERT_TRUE(WaitUntil([this] { return Game().GetStandIns().ads.Card().has_value(); }));
        Game().GetStandIns().ads.WatchCardToEnd();
    };
    // Each row gives the level, the gifts already collected, the drinks, how to end the level and
    // the ends that must be reported, in order.
    const struct {
        const char* way;
        int level, gifts;
        std::vector<Placed> drinks;
        Callback play;
        std::vector<std::string> ends;
    } cases[] = {
        {"its last gift", 3, 0, {{6, 0}, {6, 1}, {6, 2}, {6, 3}}, claimTheNextObject, {"Complete"}},
        {"a bonus level's round", 4, 0, {{1, 0}}, [this] { PlayRound(); }, {"Complete"}},
        {"the last gift with nothing left to open", 21, 3, {{20, 0}}, [this] { Tap("Start"); }, {"Complete"}},
        {"a boss beaten", 5, 0, {{1, 0}}, [this] { Fight(5); }, {"Complete"}},
        {"a boss lost to", 10, 0, {{1, 0}}, [this] { Fight(0); }, {"Fail"}},
        {"a boss lost to, then blown up by a video", 15, 0, {{1, 0}}, loseThenWatchTheSkipVideo, {"Fail", "Complete"}},
    };
    for (const auto& [way, level, gifts, drinks, play, ends] : cases) {
        SCOPED_TRACE(way);
        // Set in each pass, before Enter starts the game, so that no count carries over from the
        // case before.
        Preset("currentGiftsCount", std::to_string(gifts));
        Enter(level, drinks);
        play();
        // On to the menu, so that nothing of the level's end is left to come.
        const auto* leave = ends.back() == "Complete" ? "Next" : "TryAgain";
        // The last end decides the button: a boss lost to and then blown up is left through Next.
        ASSERT_TRUE(WaitUntil([&] { return CanClick(leave); })) << DescribeScreen();
        Tap(leave);
        ASSERT_TRUE(WaitUntil([] { return MainMenu::Instance->IsOpen(); })) << DescribeScreen();

        const auto& local = Game().GetStandIns();
        // The lists must match in order and length, so a missing end fails as much as a doubled
        // one.
        for (const auto* told : {&local.typedAnalytics.log, &local.textAnalytics.log, &local.progressionAnalytics.log})
            EXPECT_THAT(EndsOf(level, *told), testing::ElementsAreArray(ends));
        Quit();
    }
}

TEST_F(LevelFlowTest, WithNothingLeftToOpenTheLevelCompletesByItself) {
    Preset("currentGiftsCount", "3");
    Enter(21, {{20, 0}});
    Tap("Start");
    // No tap follows Start: with nothing to announce, there is no claim to wait for.
    EXPECT_TRUE(WaitUntil([] { return Flow().IsLevelCompleted(); }));
    EXPECT_EQ(CurrencyController::Instance->LevelRewardGems(), 0u);
}

TEST_F(LevelFlowTest, ABonusLevelEndsAfterOneRound) {
    Enter(4, {{1, 0}});
    // Fourteen objects in all, and the last of them is the multiplier gift.
    ASSERT_EQ(RowAt(0).size(), 4u + 6 + 3 + 1);
    EXPECT_NE(dynamic_cast<MultiplierGift*>(RowAt(0).back().Get()), nullptr);
    const engine::Heard completed(Flow().OnLevelComplete);
    PlayRound();
    EXPECT_EQ(completed.Count(), 1);
}

TEST_F(LevelFlowTest, ARoundThatIsStillEndingNeverReachesIntoTheNextLevel) {
    Enter(3, {{2, 0}});
    Tap("Start");
    // Waits until the round has earned something but does not let it finish, so its ending falls
    // into the change of level.
    ASSERT_TRUE(WaitUntil([] { return CurrencyController::Instance->CollectedGoldPerRound() > 0; }));
    const auto gold = Gold();
    const engine::Heard completed(Flow().OnLevelComplete);
    Flow().CompleteLevel();
    Flow().LoadNextLevel();
    // Long enough for anything left of the old round to act on the new level.
    Wait(3);

    EXPECT_TRUE(Flow().IsCurrentLevelIsBonus());
    // The next level is a bonus level, which a round's end completes. An end that arrived late
    // would complete it at once and make this 2.
    EXPECT_EQ(completed.Count(), 1);
    EXPECT_GT(Gold(), gold);
    EXPECT_TRUE(MainMenu::Instance->IsOpen());
    EXPECT_FALSE(PlayerController::Instance->IsEnabled());
    ExpectDrinksInTheirCells();
}

TEST_F(LevelFlowTest, HomeKeepsTheGiftsRestoresTheRowsAndStartsAgainQuietly) {
    Preset("currentGiftsCount", "2");
    Enter(7, {{1, 0}});
    // Enough tries to shorten the rows, so that their return to full length can be seen.
    Progress().SetTriesCount(8);
    // Listens from after the first start, so that only a second one would be heard.
    const engine::Heard started(Flow().OnLevelStart);
    Tap("Home");
    // Raised on the button directly, because the point is that a click which does arrive still
    // starts nothing.
    HUD::Instance->StartButton().onClicked.Raise();
    EXPECT_EQ(Layout().CurrentState(), Level::State::Merge) << "no round starts in the menu";
    // By the easing of one object for each try past the third, eight tries would take 5 away. The
    // full 14 shows that Home has cleared them.
    EXPECT_EQ(RowAt(0).size(), 7u + 6 + 1);

    Tap("Play");
    Wait(0.5f);
    EXPECT_FALSE(started);
    EXPECT_EQ(Progress().CurrentGiftsCount(), 2);
    PlayRound();
}

TEST_F(LevelFlowTest, DamagedSavesAreReadAsSomethingPlayable) {
    // The smallest and the largest int: one is negative wherever a count or an index is expected,
    // the other overflows as soon as 1 is added.
    for (const auto* value : {"-2147483648", "2147483647"}) {
        PresetLevel(1);
        for (const auto* key : {"CurrentLevel", "currentGiftsCount", "currentBossIndex", "currentLevelIndex",
                                "currentStairsModeCompletedLevels", "ThemesManager.current"}) {
            // Comes after PresetLevel, so that the damaged level replaces the valid one.
            Preset(key, value);
        }
        PresetDrinks({{1, 0}});
        Start();
        EXPECT_GE(Flow().CurrentLevel(), 1);
        Tap("Play");
        Tap("Start");
        EXPECT_TRUE(WaitUntil([] { return Layout().CurrentState() == Level::State::Merge || !Flow().IsOnLevel(); }));
        Quit();
    }
}

TEST_F(LevelFlowTest, ClearedSavesStayClearedAfterQuitting) {
    Enter(7, {{3, 0}});
    GameManager::Instance->ClearAllSaves();
    EXPECT_EQ(log.Take("Saves are deleted!"), 1);
    // Quitting is a moment at which the running game could write its level 7 and its drink back
    // into the cleared saves.
    Restart();
    EXPECT_EQ(Flow().CurrentLevel(), 1);
    EXPECT_TRUE(Board().Items().empty());
}

TEST_F(LevelFlowTest, ARestartAtAnyMomentOfARoundLeavesALevelThatCanBePlayed) {
    Preset("currentStairsModeCompletedLevels", "10");
    PresetLevel(29);
    PresetDrinks({{2, 0}, {1, 5}, {1, 1}});
    Start();
    for (const auto* mode : {"Play", "PlayStairs"}) {
        // Nine moments, from 0.1 s to 4.9 s after the tap, spread the restart over the pour and
        // what follows it, once in each mode.
        for (float moment = 0.1f; moment < 5; moment += 0.6f) {
            SCOPED_TRACE(fmt::format("{} after {} s", mode, moment));
            Tap(mode);
            Tap("Start");
            Wait(moment);
            Flow().RestartLevel();
            // Gives leftovers of the broken round time to pay gold or move drinks, which the
            // checks below would notice.
            Wait(2.6f);
            EXPECT_FALSE(PlayerController::Instance->IsEnabled());
            EXPECT_EQ(CurrencyController::Instance->CollectedGoldPerRound(), 0u);
            ExpectDrinksInTheirCells();
        }
    }
    // After eighteen broken rounds, one more must still run to its end.
    Tap("Play");
    PlayRound();
}
