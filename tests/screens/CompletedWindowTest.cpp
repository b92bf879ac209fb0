/*
 * Plays levels to their end and follows the window that comes after: leaderboard, theme bar,
 * reward page, and back to the menu at the next level. CompleteLevel notes the gold and the
 * level's reward, ReachRewardPage goes on to the page with the multiplier, and ClaimAt stops the
 * moving arrow at a chosen one. ExpectMenuAtLevel then gives the payment time to arrive, after
 * which Paid is compared with the noted reward. Ads are played by the test itself, which can watch
 * a video, close it early and hold its reward back, or let an interstitial fail.
 */
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/render/Sprite.h"
#include "level/CurrencyController.h"
#include "level/LevelController.h"
#include "level/themes/ThemesManager.h"
#include "platform/Store.h"
#include "screens/MainMenu.h"
#include "screens/completed/CompletedWindow.h"
#include "screens/completed/FillableReward.h"
#include "screens/completed/TapOnTimeView.h"
#include "screens/leaderboard/Counter.h"
#include "screens/leaderboard/FakeLeaderboard.h"
#include "screens/leaderboard/FakeLeaderboardItem.h"
#include "support/AdsTest.h"

class CompletedWindowTest : public AdsTest {
protected:
    /// A completed level would also complete a quest, whose reward comes into the wallet that these tests count.
    CompletedWindowTest() { PresetNoQuests(); }

    // Must be called with the menu open. The gold is noted after the level has ended, so Paid
    // counts what the window pays and nothing that came earlier.
    void CompleteLevel() {
        Tap("Play");
        Wait(0.5f);
        LevelController::Instance->CompleteLevel();
        goldBefore = Wallet().Gold().Amount();
        reward = Wallet().LevelGoldReward();
    }

    void ReachRewardPage(int level) {
        StartAtLevel(level);
        CompleteLevel();
        Tap("ThemeOk");
        Wait(0.2f);
    }

    // Waiting first for another multiplier catches the arrow just as it enters the range;
    // otherwise it might be about to leave, and the tap would claim a different one. A failed
    // ASSERT here ends this helper, not the test that called it.
    void ClaimAt(int multiplier) {
        ASSERT_TRUE(WaitUntil([&] { return Get<TapOnTimeView>().GetCurrentMultiplier() != multiplier; }));
        ASSERT_TRUE(WaitUntil([&] { return Get<TapOnTimeView>().GetCurrentMultiplier() == multiplier; }));
        Tap("ClaimMultiplied");
    }

    void ExpectMenuAtLevel(int level) {
        Wait(4);
        EXPECT_EQ(LevelController::Instance->CurrentLevel(), level);
        EXPECT_TRUE(MainMenu::Instance->IsOpen());
    }

    static CurrencyController& Wallet() { return *CurrencyController::Instance; }
    // The amounts are unsigned: if gold were lost, the difference would wrap to a huge number and
    // still fail a comparison with the reward.
    std::uint64_t Paid() const { return Wallet().Gold().Amount() - goldBefore; }

    std::uint64_t goldBefore = 0;
    std::uint64_t reward = 0;
};

TEST_F(CompletedWindowTest, LeadsThroughItsPagesAndPaysOnceHoweverOftenItIsTapped) {
    StartAtLevel(2);
    CompleteLevel();
    Wait(1);
    EXPECT_TRUE(Sees("LEVEL 2") && Sees("LEADERBOARD"));
    EXPECT_FALSE(CanPress("Next"));
    ASSERT_TRUE(WaitUntil([&] { return Sees("25%"); }));

    // The pixel is looked up once, so the second tap lands on the same spot whatever the window
    // shows there by then. It must neither start a video nor pay.
    const auto ok = FindButton("ThemeOk").value();
    TapAt(ok);
    TapAt(ok);
    EXPECT_FALSE(Ads().Card());
    EXPECT_EQ(Paid(), 0u);

    const auto next = FindButton("Next").value();
    const auto claim = FindButton("ClaimMultiplied").value();
    // The first tap decides. A second Next must not pay again, and a claim after it must not open
    // a video.
    for (const auto pixel : {next, next, claim}) TapAt(pixel);
    ExpectMenuAtLevel(3);
    EXPECT_EQ(Paid(), reward);
    EXPECT_EQ(Ads().told.cardCount, 0);
}

TEST_F(CompletedWindowTest, AVideoMultipliesTheGoldButNotTheGemsOfABossLevel) {
    ReachRewardPage(5);
    EXPECT_TRUE(Sees("BOSS LEVEL") && Sees("+5"));
    ClaimAt(5);
    EXPECT_EQ(Ads().Card().value().info.placementName, "EndLevelMultiplier");
    WatchAd();
    Wait(0.3f);
    EXPECT_FALSE(CanClick("ClaimMultiplied")) << "the next video has loaded, but the reward is taken";

    ExpectMenuAtLevel(6);
    // The multiplier reaches the gold alone: five gems stay five, where multiplying them too would
    // give 25.
    EXPECT_EQ(Paid(), reward * 5);
    EXPECT_EQ(Wallet().Gems().Amount(), 5u);
    EXPECT_EQ(EventCount("reward_multiplied"), 1);

    // The claim button was spent on the last level and has to be usable again when the window
    // opens for the next.
    CompleteLevel();
    Tap("ThemeOk");
    EXPECT_TRUE(CanClick("ClaimMultiplied"));
}

TEST_F(CompletedWindowTest, AMultipliedRewardStopsAtTheLargestAmountAsShownAndAsPaid) {
    constexpr auto Largest = std::numeric_limits<std::uint64_t>::max();
    StartAtLevel(2);
    CompleteLevel();
    // Five times a third of the largest amount does not fit in 64 bits and would wrap to about two
    // thirds of it. `reward` still holds the value from before this call, so the test compares the
    // wallet itself.
    Wallet().SetLevelGoldReward(Largest / 3);
    Tap("ThemeOk");
    Wait(0.2f);
    ClaimAt(5);
    EXPECT_TRUE(Sees(fmt::format("+{}", Largest))) << DescribeScreen();
    WatchAd();
    ExpectMenuAtLevel(3);
    EXPECT_EQ(Wallet().Gold().Amount(), Largest);
}

TEST_F(CompletedWindowTest, AVideoLeftEarlyKeepsTheMultiplierAndItsLateRewardStillPays) {
    ReachRewardPage(2);
    ClaimAt(5);
    // The video is closed with its reward still outstanding; calling the returned function grants
    // it later.
    const auto grantReward = CloseVideoAndHoldReward();
    Wait(0.4f);
    EXPECT_TRUE(Sees("Claim x5") && Sees(fmt::format("+{}", reward * 5)));
    EXPECT_EQ(Paid(), 0u);

    grantReward();
    ExpectMenuAtLevel(3);
    EXPECT_EQ(Paid(), reward * 5);
}

TEST_F(CompletedWindowTest, ARewardThatComesAfterNextPaysNothing) {
    StartAtLevel(1);
    // Both passes run in one game, so the first completes level 1 and the second level 2. Next has
    // already paid the plain reward by the time the video's reward arrives, at whichever moment.
    const std::pair<const char*, Callback> moments[] = {
        {"during the count-down", [&] { Wait(0.3f); }},
        {"in the menu", [&] { Wait(2); }},
    };
    for (const auto& [moment, wait] : moments) {
        SCOPED_TRACE(moment);
        const int level = LevelController::Instance->CurrentLevel();
        CompleteLevel();
        Tap("ThemeOk");
        Tap("ClaimMultiplied");
        const auto grantReward = CloseVideoAndHoldReward();
        Tap("Next");
        wait();
        grantReward();
        ExpectMenuAtLevel(level + 1);
        EXPECT_EQ(Paid(), reward);
    }
}

TEST_F(CompletedWindowTest, TheNextLevelWaitsForTheInterstitialAndLoadsAlsoWhenThatFails) {
    ReachRewardPage(6);
    EndCooldown();
    Tap("Next");
    ASSERT_TRUE(WaitUntil([&] { return Ads().Card().has_value(); }, 3));
    Wait(1);
    // The interstitial is still on screen after a further second, and the level must not have
    // moved on behind it.
    EXPECT_EQ(LevelController::Instance->CurrentLevel(), 6);
    WatchAd();
    ExpectMenuAtLevel(7);

    CompleteLevel();
    Tap("ThemeOk");
    // From here an ad that is due cannot be shown. Nobody watches one in this half, so the level
    // has to load on the failure alone.
    Outcomes().ads.displayFails = true;
    EndCooldown();
    Tap("Next");
    ExpectMenuAtLevel(8);
}

TEST_F(CompletedWindowTest, AnArrowInNoRangePaysThePlainReward) {
    // With no ranges the arrow fits nowhere, and the video then pays one times the reward.
    // Overrides have to be set before the game starts.
    options.configOverrides["TapOnTimeView"] = R"({"multipliers": []})";
    ReachRewardPage(2);
    Tap("ClaimMultiplied");
    WatchAd();
    ExpectMenuAtLevel(3);
    EXPECT_EQ(Paid(), reward);
    EXPECT_GT(log.Take("noramlizedPosition: {noramlizedPosition} never fit in any range"), 0);
}

TEST_F(CompletedWindowTest, AFullThemeBarOffersTheThemeForAVideo) {
    // A completed level adds a quarter, so 0.75 fills the bar, and the window offers to get or
    // skip the theme in place of ThemeOk.
    Preset("ThemesManager.progress", "0.75");
    StartAtLevel(2);
    CompleteLevel();
    ASSERT_TRUE(WaitUntil([&] { return Sees("NEW THEME"); }));
    EXPECT_TRUE(Sees("75%"));
    ASSERT_TRUE(WaitUntil([&] { return Sees("100%"); }));
    EXPECT_TRUE(CanClick("SkipTheme") && !CanPress("ThemeOk"));

    Tap("GetTheme");
    WatchAd();
    EXPECT_EQ(ThemesManager::Instance->OpenedThemesCount(), 2);
    EXPECT_TRUE(CanClick("Next"));
    EXPECT_EQ(EventCount("theme_opened"), 1);
}

TEST_F(CompletedWindowTest, TheThemeBarAndItsSkipsStandAfterARestartWhereTheLevelLeftThem) {
    Preset("ThemesManager.progress", "0.5");
    StartAtLevel(2);
    // Finds the offered theme by the icon on the bar and gives its id, or -1 when the icon belongs
    // to no theme.
    const auto offeredTheme = [&] {
        const auto& themes = ThemesManager::Instance->Themes();
        const auto shown = std::ranges::find(themes, Get<FillableReward>().imageFill->GetSprite(), &ColorTheme::icon);
        return shown == themes.end() ? -1 : shown->id;
    };
    // Completes one level, checks where the bar starts and ends and which theme it shows, then
    // restarts the game. The next call therefore sees what was saved, not what was left in memory.
    const auto finish = [&](const char* from, const char* to, const char* button, int offered) {
        const int level = LevelController::Instance->CurrentLevel();
        SCOPED_TRACE(level);
        CompleteLevel();
        ASSERT_TRUE(WaitUntil([&] { return Sees("NEW THEME"); })) << DescribeScreen();
        EXPECT_TRUE(Sees(from)) << DescribeScreen();
        ASSERT_TRUE(WaitUntil([&] { return Sees(to); })) << DescribeScreen();
        EXPECT_EQ(offeredTheme(), offered);
        Tap(button);
        Tap("Next");
        ExpectMenuAtLevel(level + 1);
        Restart();
    };
    finish("50%", "75%", "ThemeOk", 1);
    finish("75%", "100%", "SkipTheme", 1);
    // Skipping the full bar moves the offer on from theme 1 to theme 2, which starts with an empty
    // bar of its own.
    finish("00%", "25%", "ThemeOk", 2);
}

TEST_F(CompletedWindowTest, WithEveryThemeOpenTheRewardFollowsTheLeaderboard) {
    Preset("ThemesManager.opened", "[0, 1, 2, 3, 4, 5]");
    StartAtLevel(4);
    CompleteLevel();
    // No ThemeOk is tapped on the way: with nothing left to open, the theme page is passed over
    // and Next appears by itself.
    ASSERT_TRUE(WaitUntil([&] { return CanClick("Next"); }));
    EXPECT_TRUE(Sees("BONUS LEVEL"));
    EXPECT_EQ(ThemesManager::Instance->CurrentThemeProgress(), 0);
}

TEST_F(CompletedWindowTest, TheLeaderboardClimbsFromTheStoredRankAndStopsAtTheTop) {
    // Equal bounds take the chance out of the climb: it is 10 ranks each time.
    options.configOverrides["LeaderBoardData"] = R"({"rankDecrement": [10, 10]})";
    StartAtLevel(1);
    CompleteLevel();
    auto& board = Get<FakeLeaderboard>();
    EXPECT_THAT(board.PreviousRank(), testing::AllOf(testing::Ge(8000), testing::Lt(10000)));
    EXPECT_EQ(board.CurrentRank(), board.PreviousRank() - 10);
    CompletedWindow::Instance->ShowFakeLeaderboardGroup();
    Wait(2);

    // The player's row is the third, or a higher one when fewer than two ranks lie above: rank 490
    // shows 488 to 492, rank 2 shows 1 to 5. A stored 4 would climb to -6 and stops at 1, and
    // INT_MAX counts as 2,000,000,000 before its climb.
    const struct {
        int stored, rank, row;
    } cases[] = {{500, 490, 2}, {13, 3, 2}, {12, 2, 1}, {4, 1, 0}, {1, 1, 0}, {-7, 1, 0}, {INT_MAX, 1'999'999'990, 2}};
    // The log keeps its lines from case to case, so once -7 has been refused the message is also
    // found in the cases after it.
    bool isAnyRefused = false;
    for (const auto [stored, rank, row] : cases) {
        SCOPED_TRACE(stored);
        CompletedWindow::Instance->ShowFakeLeaderboardGroup();
        platform::Preferences().Set(FakeLeaderboard::saveKey, stored);
        bool isDone = false;
        board.Play([&] { isDone = true; });
        ASSERT_TRUE(WaitUntil([&] { return isDone; }));

        EXPECT_EQ(platform::Preferences().Get(FakeLeaderboard::saveKey, 0), rank);
        isAnyRefused = isAnyRefused || stored < 1;
        EXPECT_EQ(log.WasLogged(R"("fake.lb.rank" cannot be read and takes its default: the value must be from 1)"),
                  isAnyRefused)
            << "a refused rank says why";
        EXPECT_TRUE(Sees(fmt::format("#{}", rank)));
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(board.items[i]->RankCounter().GetCount(), rank - row + i);
            EXPECT_EQ(board.items[i]->username->Text() == "YOU", i == row);
            EXPECT_EQ(board.items[i]->playerMark->IsActive(), i == row);
        }
    }
}

TEST_F(CompletedWindowTest, TheLeaderboardShowsNoNameTwice) {
    StartAtLevel(1);
    CompleteLevel();
    auto& board = Get<FakeLeaderboard>();
    for (int level = 0; level < 5; ++level) {
        board.Initialize();
        std::set<std::string> names;
        for (const auto& row : board.items)
            EXPECT_TRUE(names.insert(row->username->Text()).second) << row->username->Text() << " on " << level;
    }

    // With fewer names than rows, every name comes before any comes again.
    LeaderBoardData data;
    data.usernamesText = "Ann\nBea\nCid";
    data.countries = {engine::Sprite::Named("flag-1")};
    std::vector<std::string> drawn;
    for (const auto& player : data.CreatePlayerInfos(7)) drawn.push_back(player.username);
    // Seven draws from three names make two full rounds, 0 to 2 and 3 to 5; the order within a
    // round is free.
    for (const std::size_t from : {0, 3}) {
        std::vector<std::string> round(drawn.begin() + from, drawn.begin() + from + 3);
        EXPECT_THAT(round, testing::UnorderedElementsAre("Ann", "Bea", "Cid"))
            << fmt::format("{}", fmt::join(drawn, " "));
    }
}
