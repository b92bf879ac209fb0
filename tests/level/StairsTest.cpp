/*
 * Plays the stairs mode end to end through a running game: saved values are preset, buttons are
 * tapped, frames pass, and the steps and bottles are then read from the layout. EnterStairs does
 * the common part, and its presets must come before Start, which loads them. From there "Start"
 * turns the placed drinks into rolling bottles, and the round is over once the layout's state is
 * Merge. Each drink is written as its level followed by its cell.
 */
#include "level/LevelFixture.h"
#include "level/destroyables/Booster.h"
#include "level/destroyables/Gift.h"
#include "level/stairs/StairsBottle.h"
#include "level/stairs/StairsBottlesManager.h"
#include "level/stairs/StairsBuilder.h"
#include "level/stairs/StairsPath.h"
#include "level/stairs/StairsStep.h"

class StairsTest : public LevelFixture {
protected:
    static const std::vector<Ref<StairsStep>>& Steps() { return Layout().GetStairsBuilder().Steps(); }
    static StairsBottlesManager& Bottles() { return Layout().GetStairsBottlesManager(); }

    // Ten completed levels are preset because the "PlayStairs" button cannot be clicked below that
    // count. The half second at the end lets the mode change finish before a test looks at the
    // steps.
    void EnterStairs(int level, const std::vector<Placed>& drinks) {
        PresetLevel(level);
        Preset("currentStairsModeCompletedLevels", "10");
        PresetDrinks(drinks);
        Start();
        Tap("PlayStairs");
        Wait(0.5f);
    }
};

TEST_F(StairsTest, TheTenthCompletedLevelOpensTheStairsAndTheModeIsRemembered) {
    PresetLevel(11);
    Preset("currentStairsModeCompletedLevels", "9");
    Start();
    EXPECT_FALSE(CanClick("PlayStairs"));
    // Two levels are completed although one is enough, to show that the counter stops: from 9 it
    // goes to 10 and stays there instead of reaching 11.
    for (int i = 0; i < 2; ++i) {
        Flow().CompleteLevel();
        Flow().LoadNextLevel();
    }
    EXPECT_EQ(platform::Saves().Get("currentStairsModeCompletedLevels", 0), 10);

    Tap("PlayStairs");
    EXPECT_TRUE(platform::Saves().Get("WasStairsModeStartedOnce", false));
    Restart();
    EXPECT_EQ(Layout().CurrentMode(), Level::Mode::Stairs);
    // The plain "Play" button leads back to the holes, and the board, which stands on the top step
    // in stairs mode, must return to the origin.
    Tap("Play");
    EXPECT_EQ(Layout().CurrentMode(), Level::Mode::Holes);
    EXPECT_EQ(Board().Object().Position(), Vector3(0));
}

TEST_F(StairsTest, GiftsStandAtTheBottomTheBoardOnTopAndTheForcedObjectJustBelowIt) {
    EnterStairs(2, {});
    // The forced prefab is used by the next fill, so it has to be set before ResetStage fills the
    // steps again.
    Catalogue().SetDestroyablePrefabToForcefullySpawnAtNextFill(Catalogue().GetDestroyablePrefab(4));
    Flow().ResetStage();

    // Level 2 has 5 + 2 = 7 steps, counted from the bottom: 0 holds the gifts, 5 the forced bomb,
    // and 6 is the empty one under the board.
    ASSERT_EQ(Steps().size(), 5u + 2);
    EXPECT_NE(dynamic_cast<Gift*>(Steps()[0]->Destroyables().at(4).Get()), nullptr);
    EXPECT_NE(dynamic_cast<Bomb*>(Steps()[5]->Destroyables().at(0).Get()), nullptr);
    EXPECT_TRUE(Steps()[6]->Destroyables().empty());
    EXPECT_EQ(Board().Object().Position(), Steps()[6]->Object().Position());

    Tap("Start");
    EXPECT_EQ(Layout().CurrentState(), Level::State::Merge) << "there is no drink";
}

TEST_F(StairsTest, AColumnBecomesOneBottleThatShattersWhenItsTimeRunsOut) {
    // With five cells to a row, cells 0, 5 and 10 form one column, whose drinks of levels 2, 3 and
    // 3 become a single level-5 bottle. The lone drink in cell 1 gives the level-1 bottle.
    EnterStairs(29, {{2, 0}, {3, 5}, {3, 10}, {1, 1}});
    const auto gold = Gold();
    const engine::Heard shattered(StairsBottle::OnExploded);
    Tap("Start");
    ASSERT_EQ(Bottles().Bottles().size(), 2u);
    EXPECT_EQ(Bottles().Bottles()[0]->Level(), 1);
    EXPECT_EQ(Bottles().Bottles()[1]->Level(), 5);

    ASSERT_TRUE(WaitUntil([] { return Layout().CurrentState() == Level::State::Merge; }));
    EXPECT_EQ(shattered.Count(), 2);
    // Read before the wait below, since paying out the round's gold sets this sum back to 0.
    const auto collected = CurrencyController::Instance->CollectedGoldPerRound();
    EXPECT_GT(collected, 0u);
    Wait(2.2f);
    // Half of the collected gold arrives, rounded down: 7 collected would add 3.
    EXPECT_EQ(Gold(), gold + collected / 2);
    EXPECT_EQ(Gems(), 0u);
    EXPECT_TRUE(Bottles().Object().Children().empty());
    ExpectDrinksInTheirCells();
}

TEST_F(StairsTest, AHigherBottleRollsFasterAndGetsFurtherDown) {
    // An even speed along the way, so that only the bottles' levels tell them apart.
    options.configOverrides["StairsBottle"] = R"({"speed": [[0, 8], [1, 8]]})";
    // The override above has to be in place by now, because this call starts the game.
    EnterStairs(29, {{5, 0}, {1, 1}});
    // How far along the nearest path, from 0 at the top to 1 at the bottom.
    const auto wayDown = [](const StairsBottle& bottle) {
        const Vector3 at = bottle.Object().Position();
        float nearest = std::numeric_limits<float>::infinity();
        float percent = 0;
        for (const auto& path : Layout().GetStairsBuilder().Paths()) {
            // The paths lie side by side, so the bottle is projected onto each of them and the
            // percentage is taken from the closest one.
            const auto projection = path->Spline().Project(at);
            if (glm::distance(projection.position, at) < nearest) {
                nearest = glm::distance(projection.position, at);
                percent = projection.percent;
            }
        }
        return percent;
    };
    Tap("Start");
    ASSERT_EQ(Bottles().Bottles().size(), 2u);
    // The order of the bottles is not relied on. If neither has the wanted level, the second is
    // taken and the level assertions below stop the test.
    const Ref<StairsBottle> high =
        Bottles().Bottles()[0]->Level() == 5 ? Bottles().Bottles()[0] : Bottles().Bottles()[1];
    const Ref<StairsBottle> low =
        Bottles().Bottles()[0]->Level() == 1 ? Bottles().Bottles()[0] : Bottles().Bottles()[1];
    ASSERT_EQ(high->Level(), 5);
    ASSERT_EQ(low->Level(), 1);

    // Both move in and tip over together; the level-1 bottle's fall ends first, with its time.
    float highWay = 0;
    float lowWay = 0;
    for (int frame = 0; frame < 300 && !low->IsExploded(); ++frame) {
        // Measured before the step, so that the last values come from a frame in which the low
        // bottle was still whole. The limit of 300 frames ends the loop if it never explodes.
        highWay = wayDown(*high);
        lowWay = wayDown(*low);
        Step();
    }
    ASSERT_TRUE(low->IsExploded());
    // Without real progress the ratio below would mean nothing: against 0, the slightest movement
    // of the high bottle would pass.
    EXPECT_GT(lowWay, 0.01f);
    // 10.5 units a second against 8.5.
    EXPECT_GT(highWay, 1.15f * lowWay) << "level 5 at " << highWay << ", level 1 at " << lowWay;
}

TEST_F(StairsTest, AFastBottlePopsItsWholePathAndTheGiftAtAnyFrameRate) {
    EnterStairs(29, {{60, 0}});
    for (const float framesPerSecond : {10.0f, 30.0f, 120.0f}) {
        // Sets how long a frame lasts: 0.1 s at 10 frames a second, where the bottle leaps
        // furthest between two frames, and about 0.008 s at 120.
        input.seconds = 1 / framesPerSecond;
        // Read again in each pass, because the gems of earlier passes stay in the balance.
        const auto gems = Gems();
        Tap("Start");
        ASSERT_TRUE(WaitUntil([] { return Layout().CurrentState() == Level::State::Merge; }));
        Wait(0.3f);
        EXPECT_EQ(Gems(), gems + 1) << framesPerSecond;
        // Looks at slot 2 alone, the one on the bottle's way. An empty step, a vacant slot and a
        // popped object count as cleared; the emptiness check must come first, as the index is not
        // valid without it.
        const auto isLeft = [](const auto& step) {
            return !step->Destroyables().empty() && step->Destroyables()[2] && !step->Destroyables()[2]->IsPopped();
        };
        EXPECT_EQ(std::ranges::count_if(Steps(), isLeft), 0) << framesPerSecond;
        // Lets the stage settle before the next pass taps "Start" in the same game.
        Wait(1.5f);
    }
}
