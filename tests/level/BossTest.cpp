/*
 * Plays boss levels from the start button to victory, defeat, retry or skip, and checks what is
 * paid and saved and what the player sees. The tests enter a level with a given board, then fight
 * through the fixture or tap for themselves. Events such as the burst are listened for before the
 * tap that causes them, so that they cannot be missed.
 */
#include "engine/canvas/Canvas.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Animator.h"
#include "level/LevelFixture.h"
#include "level/boss/Boss.h"
#include "level/boss/BossGenerator.h"
#include "level/foam/Foam.h"
#include "level/foam/Hole.h"
#include "level/input/PlayerController.h"
#include "platform/local/StandIns.h"
#include "screens/HUD.h"
#include "ui/widgets/CollectableProgressBar.h"

class BossTest : public LevelFixture {
protected:
    // Gives -1 as long as nothing is saved, which tells a missing entry from the first boss.
    static int SavedBossIndex() { return platform::Saves().Get("currentBossIndex", -1); }
};

TEST_F(BossTest, TappingWinsPaysGemsAndBringsOnTheNextBoss) {
    Preset("currentBossIndex", "5");
    Enter(5, {{1, 3}});
    EXPECT_TRUE(RowAt(0).empty());
    EXPECT_LT(Fight(5), 5);
    // Victory comes with a delay: not yet when the fight ends, but within 1.3 seconds.
    EXPECT_FALSE(Flow().IsLevelCompleted());
    ASSERT_TRUE(WaitUntil([] { return Flow().IsLevelCompleted(); }, 1.3f));
    EXPECT_EQ(CurrencyController::Instance->LevelRewardGems(), 5u);

    Wait(1.5f);
    Flow().LoadNextLevel();
    // Three bosses have the indices 0 to 2. The saved 5 is taken as 2, and the one after that
    // wraps round to 0.
    EXPECT_EQ(SavedBossIndex(), 0) << "5 reads as the last of three";
    EXPECT_FALSE(BossGenerator::Instance->CurrentBoss());
}

TEST_F(BossTest, WithoutTapsTheFightIsLostAndCanBeWonAtTheNextTry) {
    Enter(5, {{1, 0}, {2, 1}});
    EXPECT_NEAR(Fight(0), 4, 0.3f);
    EXPECT_TRUE(Flow().IsLevelFailed());

    Tap("TryAgain");
    Wait(1.5f);
    // Losing does not move on to the next boss. Until "Play" is tapped, the player's control stays
    // off and the drinks wait in their cells.
    EXPECT_EQ(SavedBossIndex(), 0);
    EXPECT_FALSE(PlayerController::Instance->IsEnabled());
    ExpectDrinksInTheirCells();

    Tap("Play");
    EXPECT_LT(Fight(3), 14);
    EXPECT_TRUE(WaitUntil([] { return Flow().IsLevelCompleted(); }, 2));
}

// The column rises from its opening rush until the first tap, which leaves it only the push of that tap: it climbs
// as far as that push carries it against the slowing, and then sinks without the hold of the grace time.
TEST_F(BossTest, TheFirstTapTakesTheColumnsRushAway) {
    Enter(5, {{1, 0}});
    const engine::Heard burst(Foam::OnBurst);
    Tap("Start");
    ASSERT_TRUE(WaitUntil([&] { return bool(burst); }));
    const auto& column = *Layout().bigHole->foam;
    const float push = column.controlledBurst.pushPower;
    // A push v against a steady slowing a climbs v * v / (2 * a): a push of 4 slowed by 8 would
    // rise by 1. Both values are read from the column, so the test follows its settings.
    const float rise = push * push / (2 * column.controlledBurst.slowDownSpeed);
    // Still carried up by the rush.
    Wait(0.25f);
    const float tapped = column.Mover().Position().y;
    TapAt({270, 400});

    float highest = tapped;
    // Ends with the level, or after 600 frames if the column never sinks far enough to lose. The
    // peak has to be tracked, because the column is on its way down by the end.
    for (int frame = 0; frame < 600 && Flow().IsOnLevel(); ++frame) {
        Step();
        highest = std::max(highest, column.Mover().Position().y);
    }
    EXPECT_TRUE(Flow().IsLevelFailed());
    EXPECT_FALSE(BossGenerator::Instance->CurrentBoss()->IsExploded());
    EXPECT_NEAR(highest - tapped, rise, rise / 2) << "tapped at " << tapped;
}

TEST_F(BossTest, TheSkipVideoBlowsTheBossUp) {
    Enter(5, {{1, 0}});
    Fight(1);
    ASSERT_TRUE(Flow().IsLevelFailed());

    // Listened for only after the defeat, so the single explosion counted is the one that the
    // video brings.
    const engine::Heard exploded(Boss::OnExplode);
    Tap("SkipBoss");
    Wait(0.5f);
    Game().GetStandIns().ads.WatchCardToEnd();
    EXPECT_TRUE(WaitUntil([] { return Flow().IsLevelCompleted(); }, 6));
    EXPECT_EQ(exploded.Count(), 1);
}

// Before any tap the player's column is at its lowest, and so is the camera that follows it.
TEST_F(BossTest, EveryBossIsSeenWholeBelowTheHeaderWhileItSpits) {
    for (int index = 0; index < 3; ++index) {
        // Saved before entering, since the level picks its boss from this entry. Quitting at the
        // end of the round lets the next one start a fresh game.
        Preset("currentBossIndex", std::to_string(index));
        Enter(5, {{1, 0}});
        const engine::Heard burst(Foam::OnBurst);
        Tap("Start");
        ASSERT_TRUE(WaitUntil([&] { return bool(burst); }));
        Wait(1);

        const auto& boss = *BossGenerator::Instance->CurrentBoss();
        const float top = boss.animator->Object().FindInChildren<engine::MeshRenderer>()->WorldBounds().max.y;
        const Vector2 headTop = PixelOf({boss.Object().Position().x, top, boss.Object().Position().z});
        auto& bar = *HUD::Instance->GetCollectableProgressBar().Object().AsRect();
        const Vector2 barBottom = engine::Canvas::Of(bar)->LocalToScreen(bar, {0, bar.LocalRect().min.y});
        const float middle = static_cast<float>(options.screenSize.y) / 2;
        // Distances from the middle of the screen make the check independent of the direction in
        // which y grows. The highest point of the boss must be nearer to the middle than the lower
        // edge of the bar above it.
        EXPECT_LT(std::abs(headTop.y - middle), std::abs(barBottom.y - middle)) << "boss " << index;
        Quit();
    }
}
