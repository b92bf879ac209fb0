/*
 * Plays rounds in a running game and checks when a round ends, what it pays, which objects its
 * foam pops and what it leaves behind. Enter puts a level and drinks into the saves, starts the
 * game and leaves the menu; a tap on Start then begins the pour, and Wait, WaitUntil or Step
 * carries it on. Other saved values must be preset before Enter, and an engine::Heard must exist
 * before the event that it is to count.
 */
#include "engine/render/DebugLines.h"
#include "level/LevelFixture.h"
#include "level/foam/Foam.h"
#include "level/foam/Hole.h"
#include "level/input/PlayerController.h"
#include "platform/local/StandIns.h"
#include "services/ads/LevelPlayManager.h"

using HolesTest = LevelFixture;

TEST_F(HolesTest, TheLastFoamEndsTheRoundAndTheGoldIsSharedAmongTheHoles) {
    Enter(9, {{1, 0}, {4, 1}});
    const auto gold = Gold();
    const engine::Heard fallen(Foam::OnFinished);
    Tap("Start");
    EXPECT_FALSE(PlayerController::Instance->IsEnabled());
    EXPECT_FALSE(CanPress("Start") || CanPress("Home"));

    // Two drinks in neighbouring cells give two foams. The first to finish must leave the round
    // running; the second returns the layout to Merge.
    ASSERT_TRUE(WaitUntil([&] { return fallen.Count() == 1; }));
    EXPECT_EQ(Layout().CurrentState(), Level::State::Foam);
    ASSERT_TRUE(WaitUntil([&] { return fallen.Count() == 2; }));
    EXPECT_EQ(Layout().CurrentState(), Level::State::Merge);
    const auto collected = CurrencyController::Instance->CollectedGoldPerRound();
    EXPECT_GT(collected, 0u);
    // The round's gold is counted apart and is not yet in the purse at this point.
    EXPECT_EQ(Gold(), gold);

    Wait(1.3f);
    // Half of the collected amount is paid, rounded down by the integer division: 7 collected
    // would add 3.
    EXPECT_EQ(Gold(), gold + collected / 2);
    EXPECT_EQ(Progress().TriesCount(), 1);
    EXPECT_TRUE(PlayerController::Instance->IsEnabled());
    EXPECT_TRUE(CanClick("Start"));
    EXPECT_THAT(RowAt(2), testing::Each(testing::IsTrue()));
    ExpectDrinksInTheirCells();
}

TEST_F(HolesTest, ARoundsGoldStopsAtTheLargestAmountAndTheCounterShowsIt) {
    // One below the largest 64-bit amount, so a reward of 2 or more would wrap round to a small
    // number if it were simply added.
    Preset("GoldAmount", std::to_string(std::numeric_limits<std::uint64_t>::max() - 1));
    Enter(9, {{1, 0}, {4, 1}});
    PlayRound();
    Wait(0.5f);
    EXPECT_EQ(Gold(), std::numeric_limits<std::uint64_t>::max());
    EXPECT_TRUE(Sees("18.4E")) << DescribeScreen();
}

TEST_F(HolesTest, ARegularLevelsRoundEndsWithAnInterstitialAndABonusLevelsDoesNot) {
    // Replaces the fixture's preset, which turns ads off.
    Preset("AdsData", R"({"AreAdsEnabled": true})");
    for (const auto& [level, isAsked] : {std::pair{9, true}, {8, false}}) {
        SCOPED_TRACE(level);
        Enter(level, {{1, 0}});
        ASSERT_EQ(Flow().IsCurrentLevelIsBonus(), !isAsked);
        const auto& ads = Game().GetStandIns().ads;
        // With no cooldown left, the level's kind alone decides between the two passes.
        LevelPlayManager::Instance->GetAdsData().CurrentInterstitialCooldown = 0;

        const engine::Heard finished(Level::OnActionFinished);
        ASSERT_TRUE(WaitUntil([this] { return CanClick("Start"); })) << DescribeScreen();
        Tap("Start");
        // Either sign of the round's end will do. The two seconds after it give a late card time
        // to appear, which matters for the bonus level, where none may come.
        ASSERT_TRUE(WaitUntil([&] { return finished || ads.Card(); }));
        Wait(2);
        EXPECT_EQ(ads.told.cardCount, isAsked ? 1 : 0);
        Quit();
    }
}

TEST_F(HolesTest, TheFoamLevelIsTheBestDrinkWithItsUpgradePlusOneForEachOther) {
    Preset("MergeSystem.Upgrades", "[3]");
    // Cells 0, 5 and 10 stand behind one another at x = 0. The two other drinks add 2, so the best
    // one must count as 4 with its upgrade to reach level 6.
    Enter(29, {{1, 0}, {3, 5}, {3, 10}});
    PlayRound();
    EXPECT_TRUE(log.WasLogged("Foam duration: 2.4")) << "level 6";
}

TEST_F(HolesTest, AFoamPopsTheSameObjectsAtAnyFrameRate) {
    Enter(29, {{5, 0}});
    for (const float framesPerSecond : {10.0f, 30.0f, 120.0f}) {
        // The length of a frame: 0.1 s at the lowest rate, about 0.008 s at the highest.
        input.seconds = 1 / framesPerSecond;
        Progress().Reset();
        Tap("Start");
        ASSERT_TRUE(WaitUntil([] { return Layout().CurrentState() == Level::State::Merge; }));
        // An empty place counts as not standing, just like a popped object.
        const auto isStanding = [](const auto& object) { return object && !object->IsPopped(); };
        const auto lowestStanding = std::ranges::find_if(RowAt(2), isStanding);
        // Accepts index 9 or 10 as the first object left: 8 or 11 would be 1.5 away. The
        // neighbouring rows must stay whole.
        EXPECT_NEAR(lowestStanding - RowAt(2).begin(), 9.5, 0.5) << framesPerSecond;
        EXPECT_TRUE(std::ranges::all_of(RowAt(1), isStanding) && std::ranges::all_of(RowAt(3), isStanding));
        // Lets the end of this round pass before the next rate starts its own.
        Wait(1.5f);
    }
}

TEST_F(HolesTest, APausedFoamStaysWhereItIs) {
    Enter(29, {{5, 0}});
    Tap("Start");
    Wait(2.9f);
    Game().SetPaused(true);
    // The tip is read two frames into the pause, so that movement from the frame of the change
    // does not count against it.
    Step(2);
    const auto tip = Layout().holes[2]->Tip().Position();
    Step(300);
    // Shows that the foam had already risen when it was stopped; otherwise a foam that had not
    // begun would pass as well.
    EXPECT_GT(tip.y, 1);
    EXPECT_LT(glm::distance(Layout().holes[2]->Tip().Position(), tip), 0.01f);
}

TEST_F(HolesTest, EachPourPlaceIsMarkedForDevelopers) {
    Enter(9, {{1, 0}});
    const auto isMark = [](const engine::DebugLines::Line& line) { return line.color == engine::colors::Blue; };
    Tap("Start");
    ASSERT_TRUE(WaitUntil([&] { return std::ranges::any_of(engine::DebugLines::Lines(), isMark); }));

    // The drink's place and the tablet's, each a point of fifteen lines.
    std::vector<engine::DebugLines::Line> marks;
    std::ranges::copy_if(engine::DebugLines::Lines(), std::back_inserter(marks), isMark);
    ASSERT_EQ(marks.size(), 30u);
    for (const auto& line : marks) EXPECT_NEAR(line.endTime - Time::Now(), 16, 0.1);
    // Cell 0 stands at x = 0, above the middle hole.
    const auto& hole = **std::ranges::min_element(
        Layout().holes, {}, [](const auto& each) { return std::abs(each->Object().Position().x); });
    for (const auto index : {0, 15}) {
        const auto place = (marks[index].from + marks[index].to) / 2.0f;
        EXPECT_NEAR(glm::distance(marks[index].from, marks[index].to), 0.2f, 1e-4f);
        EXPECT_NEAR(place.y - hole.Object().Position().y, 1, 1e-4f);
        const Vector2 offset{place.x - hole.Object().Position().x, place.z - hole.Object().Position().z};
        EXPECT_NEAR(glm::length(offset), hole.placementRadius, 1e-4f);
    }
}

TEST_F(HolesTest, WithoutADrinkNoRoundStarts) {
    Enter(2, {});
    Tap("Start");
    Step();
    EXPECT_EQ(Layout().CurrentState(), Level::State::Merge);
    EXPECT_TRUE(CanClick("Start"));
}

TEST_F(HolesTest, ARoundEndsEvenWhenItsDrinksAreDestroyedWhilePouring) {
    Enter(7, {{1, 0}, {1, 1}});
    // Listens from before the tap, so that an early end is heard too.
    const engine::Heard finished(Level::OnActionFinished);
    Tap("Start");
    Wait(0.3f);
    Board().Items().front()->Destruct();
    Wait(1.2f);
    // By now the front of the list is the drink that remained, and the round has lost both about
    // 1.5 s after its start.
    Board().Items().front()->Destruct();
    EXPECT_TRUE(WaitUntil([&] { return bool(finished); }));
}

TEST_F(HolesTest, RoundsLeaveNothingBehind) {
    Enter(29, {{5, 0}, {3, 1}});
    const auto countAfterRound = [this] {
        Progress().Reset();
        PlayRound();
        Wait(2);
        // Effects left under the row would make it hold more children than it has destroyables.
        return Catalogue().rows[2]->Object().Children().size();
    };
    EXPECT_EQ(countAfterRound(), RowAt(2).size());
    // Taken after a first round, so that listeners which are added once and kept do not count as a
    // leak.
    const auto listeners = engine::EventBase::TotalListeners();
    EXPECT_EQ(countAfterRound(), RowAt(2).size());
    EXPECT_EQ(engine::EventBase::TotalListeners(), listeners);
}
