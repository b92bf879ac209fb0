/*
 * Plays the merge board through simulated presses, drags and releases, and compares the drinks and
 * boxes on it with maps from cell index to level. A test sets up a board with Play, acts on it,
 * lets time pass so that flights and merges can end, and then reads the result. Where a check or a
 * second action comes right after a release, it is meant to meet a move still in flight. Several
 * tests keep one board from step to step, so their expected maps depend on the order of the moves.
 */
#include "engine/canvas/EventSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "level/Level.h"
#include "level/input/PlayerController.h"
#include "merge/BoardTest.h"
#include "services/shop/IAPManager.h"
#include "services/shop/IAPShopPopup.h"

namespace {

using DraggingTest = BoardTest;

TEST_F(DraggingTest, DropsMergeMoveOrFlyBack) {
    Play({{0, 2}, {1, 2}, {2, 1}}, {{3, 1}});
    // The rows share one board, so each begins with what the row before it left. The drop on a
    // free cell leaves the level 2 drink in cell 6, from where the last row carries it onto the
    // level 2 drink in cell 1 and makes level 3.
    const struct {
        const char* what;
        int from;
        int to;
        Levels drinks;
    } drops[] = {
        {"on its own cell", 0, 0, {{0, 2}, {1, 2}, {2, 1}}},
        {"on another level", 0, 2, {{0, 2}, {1, 2}, {2, 1}}},
        {"on a box of its level", 2, 3, {{0, 2}, {1, 2}, {2, 1}}},
        {"on a locked cell", 0, 12, {{0, 2}, {1, 2}, {2, 1}}},
        {"on a free cell", 0, 6, {{1, 2}, {2, 1}, {6, 2}}},
        {"on its like, from in front of it", 6, 1, {{1, 3}, {2, 1}}},
    };
    for (const auto& drop : drops) {
        SCOPED_TRACE(drop.what);
        Move(drop.from, drop.to);
        EXPECT_EQ(Drinks(), drop.drinks);
        ExpectBoardAtRest();
    }
    EXPECT_TRUE(CellAt(6).IsFree());
    EXPECT_FALSE(Window().IsOpen());
}

TEST_F(DraggingTest, EveryDrinkOfAFullBoardCanBePickedAndLightsUpItsLike) {
    auto drinks = FullBoard();
    drinks[4] = 2;
    Play(drinks);
    for (int cell = 0; cell < OpenCells; ++cell) {
        Press(PixelOfCell(cell));
        Wait(0.3f);
        EXPECT_EQ(Board().PickedItem(), Ref(ItemAt(cell)));
        // Cell 0 is lit while another drink of its level is held. Holding its own drink, or the
        // odd level 2 one in cell 4, leaves it dark.
        EXPECT_EQ(CellAt(0).bg->Alpha() > 0.5f, cell != 0 && cell != 4) << cell;
        Release();
        Wait(0.3f);
    }
    EXPECT_EQ(Drinks(), drinks);
    EXPECT_FALSE(CellAt(0).bg->Object().IsActive());
}

TEST_F(DraggingTest, BoxesMergeMoveWhenHeldAndOpenWhenTapped) {
    Play({}, {{0, 4}, {1, 4}});
    engine::Heard boxesMerged(Board().OnBoxesMerge);
    Move(0, 1);
    Move(1, 2);
    // The first move joins two level 4 boxes into one of level 5, the second carries it to a free
    // cell, hence a single merge event.
    EXPECT_EQ(Boxes(), (Levels{{2, 5}}));
    EXPECT_EQ(boxesMerged.Count(), 1);

    TapAt(PixelOfCell(2));
    Wait(0.3f);
    EXPECT_EQ(Boxes(), Levels{});
    EXPECT_EQ(Drinks(), (Levels{{2, 6}}));
    EXPECT_FALSE(Window().IsOpen());
}

TEST_F(DraggingTest, ACellTakenDuringTheFlightIsNotTakenAgain) {
    Play({{5, 2}});
    Carry(5, PixelOfCell(0));
    Release();
    // The box is spawned right after the release and takes cell 0, the first free one, while the
    // drink is still flying there. The drink has to turn back to cell 5.
    Board().SpawnCurrentMinLevelBoxAtFreeCell();
    Wait(0.4f);
    EXPECT_EQ(Drinks(), (Levels{{5, 2}}));
    EXPECT_EQ(Boxes(), (Levels{{0, 1}}));
    ExpectBoardAtRest();
}

TEST_F(DraggingTest, AMergeUnderWayCanBeNeitherPickedNorJoined) {
    options.configOverrides["MergeSystem"] = R"({"responsiveness": 0.9})";
    Play({{0, 1}, {1, 1}, {2, 1}});
    Carry(1, PixelOfCell(0));
    Release();
    // The merge in cell 0 is still running: its result cannot be picked, and the third drink,
    // though it is of level 1 too, goes back to cell 2.
    Press(PixelOfCell(0));
    EXPECT_FALSE(Board().IsItemPicked());
    Release();
    Move(2, 0);
    Wait(1);
    EXPECT_EQ(Drinks(), (Levels{{0, 2}, {2, 1}}));
    ExpectBoardAtRest();
}

TEST_F(DraggingTest, ADragInsideABubbleOrAPopupOverTheBoardLeavesTheDrinksBehindIt) {
    Play(FullBoard());
    const engine::Heard picked(Board().OnItemPicked);
    // Every drink under the interface is dragged onto its neighbour, with which it would merge.
    const auto dragEveryCoveredDrink = [&] {
        int covered = 0;
        for (int cell = 0; cell < OpenCells; ++cell) {
            // A cell with no interface over it is skipped, since a drag there would rightly pick
            // up its drink.
            if (engine::EventSystem::Raycast(PixelOfCell(cell)).empty()) continue;
            ++covered;
            Drag(PixelOfCell(cell), PixelOfCell((cell + 1) % OpenCells));
        }
        return covered;
    };

    Tap("BuyCells");
    Wait(0.5f);
    ASSERT_TRUE(Sees("Not enough")) << DescribeScreen();
    dragEveryCoveredDrink();
    Tap("BuyCells");
    Wait(0.5f);
    Tap("NeedMoreShop");
    Wait(0.5f);
    ASSERT_TRUE(IAPManager::Instance->ShopPopup()->IsOpen());
    EXPECT_GT(dragEveryCoveredDrink(), 0);
    Tap("CloseShop");
    Wait(0.5f);

    EXPECT_EQ(picked.Count(), 0);
    EXPECT_EQ(Drinks(), FullBoard());
    // A plain move shows that the counter does hear picks, so the zero above means something.
    Move(0, 1);
    EXPECT_EQ(picked.Count(), 1);
}

TEST_F(DraggingTest, SwitchingInputOffSendsTheDrinkHomeUnsold) {
    Play({{0, 1}, {1, 2}});
    const auto gold = Gold();
    Carry(0, SellPixel());
    PlayerController::Instance->Disable();
    // The drink is over the sell area at this moment, but with input off the release must not
    // count as a sale.
    Release();
    Wait(0.5f);
    ExpectBoardAtRest();

    PlayerController::Instance->Enable();
    Move(0, 5);
    EXPECT_EQ(Drinks(), (Levels{{1, 2}, {5, 1}}));
    EXPECT_EQ(Gold(), gold);
}

TEST_F(DraggingTest, APressTheSystemTakesAwaySendsTheDrinkHomeAndTheNextPressActsOnWhatIsUnderIt) {
    Play({{0, 1}, {1, 2}});
    Carry(0, PixelOfCell(6));
    // As the window reports a press that it has lost: for one frame a cancelled touch, and no release.
    input.isMouseHeld = false;
    input.touches = {{.id = 0, .phase = engine::Touch::Phase::Canceled, .position = input.mousePosition}};
    Step();
    input.touches.clear();
    Wait(0.3f);
    ExpectBoardAtRest();
    EXPECT_EQ(Drinks(), (Levels{{0, 1}, {1, 2}}));

    TapAt(PixelOfCell(8));
    Wait(0.3f);
    EXPECT_EQ(Drinks(), (Levels{{0, 1}, {1, 2}}));
    // The drink in cell 1 moves, not the one whose press was lost, so nothing of the old drag
    // lingers.
    Move(1, 7);
    EXPECT_EQ(Drinks(), (Levels{{0, 1}, {7, 2}}));
    ExpectBoardAtRest();
}

TEST_F(DraggingTest, ARoundStartedDuringADragAMoveOrAMergeLosesNothing) {
    Play({{0, 1}, {1, 1}});
    // Starts a round and waits for its end. The listener is made before the click so that it
    // cannot miss the signal.
    const auto playRound = [&] {
        engine::Heard finished(Level::OnActionFinished);
        // As a second finger would.
        Get<HUD>().StartButton().onClicked.Raise();
        Release();
        ASSERT_TRUE(WaitUntil([&] { return bool(finished); }));
        ExpectBoardAtRest();
    };

    Carry(0, PixelOfCell(8));
    playRound();
    EXPECT_EQ(Drinks(), (Levels{{0, 1}, {1, 1}}));

    Carry(0, PixelOfCell(2));
    Release();
    playRound();
    EXPECT_EQ(Drinks(), (Levels{{1, 1}, {2, 1}}));

    Carry(2, PixelOfCell(1));
    Release();
    playRound();
    EXPECT_EQ(Drinks(), (Levels{{1, 2}}));
}

TEST_F(DraggingTest, AMergeInFlightAsARoundStartsPoursWithItAndIsCelebratedAfterIt) {
    Play({{0, 4}, {1, 4}});
    Carry(1, PixelOfCell(0));
    Release();
    const engine::Heard finished(Level::OnActionFinished);
    Get<HUD>().StartButton().onClicked.Raise();
    EXPECT_EQ(Drinks(), (Levels{{0, 5}}));
    Wait(1.5f);
    EXPECT_GT(glm::distance(ItemAt(0).Object().Position(), CellAt(0).Position()), 1) << "it is poured";

    bool isCelebratedDuringTheRound = false;
    ASSERT_TRUE(WaitUntil([&] {
        // Read before the finish in the same poll and gathered with |=, so an opening seen in one
        // poll is not forgotten in the next.
        isCelebratedDuringTheRound |= Window().IsOpen();
        return bool(finished);
    }));
    EXPECT_FALSE(isCelebratedDuringTheRound);
    EXPECT_TRUE(WaitUntil([&] { return Sees("NEW LEVEL 5 DRINK UNLOCKED!"); }, 1));
}

}  // namespace
