#include "merge/BoardTest.h"
#include "merge/idle/IdleSystem.h"
#include "merge/pocket/Pocket.h"

namespace {

/// Quests would pay into the wallet that these tests count.
class EconomyTest : public BoardTest {
protected:
    EconomyTest() { PresetNoQuests(); }
};

TEST_F(EconomyTest, BuyingChargesThePriceShownAndRaisesTheLevelOnSale) {
    options.configOverrides["MergeSystem"] =
        R"({"idleProgress": {"initialPrice": 100, "priceIncrement": 50, "progressIncrement": 3}})";
    Preset("GoldAmount", "470");
    Play();
    EXPECT_TRUE(Sees("lvl 1") && Sees("0 / 3"));
    for (int i = 0; i < 3; ++i) Tap("Buy");
    EXPECT_TRUE(Sees("lvl 2") && Sees("0 / 6") && Sees("150"));
    EXPECT_EQ(Gold(), 170u);

    Tap("Buy");
    Tap("Buy");
    EXPECT_EQ(Drinks(), (Levels{{0, 1}, {1, 1}, {2, 1}, {3, 2}}));
    EXPECT_EQ(Gold(), 20u);

    WatchVideo("FreeDrink");
    EXPECT_EQ(Drinks().size(), 5u);
    EXPECT_EQ(Gold(), 20u);
}

TEST_F(EconomyTest, ASalePaysHalfAndLetsAFullBoardBuyAgain) {
    auto drinks = FullBoard();
    drinks[10] = 4;
    Preset("GoldAmount", "1000");
    Play(drinks);
    EXPECT_FALSE(CanClick("Buy"));

    Carry(10, SellPixel());
    MoveTo(PixelOfCell(17));
    Step(4);
    Release();
    Wait(0.3f);
    EXPECT_EQ(Drinks(), drinks) << "it left the area before the release";

    Carry(10, SellPixel());
    Release();
    Wait(0.3f);
    EXPECT_EQ(Gold(), 1000u + (50 + 25 * 4) / 2);
    EXPECT_TRUE(CellAt(10).IsFree());
    EXPECT_TRUE(CanClick("Buy"));
}

TEST_F(EconomyTest, SellingStartsAtTheSecondLevelAndLeavesOneItemAtLeast) {
    const struct {
        int level;
        Levels drinks, boxes;
        bool isSold;
    } cases[] = {
        {1, {{0, 1}, {1, 2}}, {}, false},
        {2, {{0, 1}}, {}, false},
        {2, {{0, 1}, {1, 2}}, {}, true},
        {2, {{0, 1}}, {{1, 1}}, true},
    };
    for (const auto& [level, drinks, boxes, isSold] : cases) {
        SCOPED_TRACE(fmt::format("level {}, {} drinks, {} boxes", level, drinks.size(), boxes.size()));
        PresetLevel(level);
        Play(drinks, boxes);
        const auto gold = Gold();
        Carry(0, SellPixel());
        Release();
        Wait(0.3f);
        EXPECT_EQ(Drinks().contains(0), !isSold);
        EXPECT_EQ(Gold() - gold, isSold ? (50 + 25 * 1) / 2 : 0u);
        Quit();
    }
}

TEST_F(EconomyTest, ABoxFlickedIntoTheSellAreaIsSoldOrUnpackedNotBoth) {
    Play({{0, 1}}, {{10, 1}});
    const auto gold = Gold();
    Carry(10, SellPixel(), 0.03f);
    Release();
    Wait(0.3f);
    EXPECT_EQ(Boxes(), Levels{});
    EXPECT_NE(Gold() > gold, Drinks().size() == 2);
}

TEST_F(EconomyTest, CellGroupsOpenForGemsAndVideosAndStayOpen) {
    PresetLevel(51);
    Preset("GemsAmount", "25");
    Play();
    EXPECT_FALSE(CanClick("BuyCells"));
    CurrencyController::Instance->Gems().Add(5);
    Tap("BuyCells");
    EXPECT_EQ(CurrencyController::Instance->Gems().Amount(), 0u);
    WatchVideo("OpenCells");
    for (int video = 0; video < 3; ++video) {
        EXPECT_EQ(Board().GetGrid().FreeCellsCount(), 15);
        WatchVideo("OpenRow");
    }
    Restart();
    EXPECT_EQ(Board().GetGrid().FreeCellsCount(), 20);
}

TEST_F(EconomyTest, TheBoardComesBackAsItWasLeft) {
    Play({{3, 14}, {7, 2}}, {{1, 3}});
    Tap("Buy");
    Move(7, 9);
    Restart();
    EXPECT_EQ(Drinks(), (Levels{{0, 1}, {3, 14}, {9, 2}}));
    EXPECT_EQ(Boxes(), (Levels{{1, 3}}));
    EXPECT_EQ(ItemAt(3).Id(), 2) << "level 14 uses the second of twelve templates";
    EXPECT_EQ(Board().MaxMergedLevel(), 14);
    EXPECT_EQ(Board().CurrentProgress().CurrentProgress(), 1);
}

TEST_F(EconomyTest, SavedItemsWithoutAPlaceTakeFreeCells) {
    Preset("MergeSystem.Items", R"([{"level": 2, "cellIndex": 99}, {"level": 3, "cellIndex": 12},
        {"level": -5, "cellIndex": 0}, {"level": 4, "cellIndex": 0}, {"level": 2147483647, "cellIndex": 9}])");
    Preset("MergeSystem.Boxes", R"([{"level": 1, "cellIndex": 1}, {"level": 2, "cellIndex": -1}])");
    Preset("MergeSystem.Progress", R"({"progress": 2147483647, "level": -3})");
    Start();
    EXPECT_EQ(Drinks(), (Levels{{0, 1}, {2, 2}, {3, 3}, {4, 4}, {9, MergeSystemData::HighestSavedLevel}}));
    EXPECT_EQ(Boxes(), (Levels{{1, 1}, {5, 2}}));
    EXPECT_EQ(Board().CurrentLevel(), 1);
}

TEST_F(EconomyTest, AnUnreadableRecordOfTheBoardCostsOnlyItself) {
    Preset("MergeSystem.Items", R"([{"level": 2, "cellIndex": 0}, {"level": "two", "cellIndex": 1},
        {"level": 3, "cellIndex": 2}])");
    Preset("MergeSystem.Boxes", R"([true, {"level": 1, "cellIndex": 4}])");
    Preset("MergeSystem.CellsGroups", R"([1, {"id": 2}])");
    Start();
    EXPECT_EQ(Drinks(), (Levels{{0, 2}, {2, 3}}));
    EXPECT_EQ(Boxes(), (Levels{{4, 1}}));
    EXPECT_EQ(Board().GetGrid().CreateSaveData(), std::vector{1});
    for (const auto* key : {"MergeSystem.Items", "MergeSystem.Boxes", "MergeSystem.CellsGroups"})
        EXPECT_TRUE(log.WasLogged(fmt::format("\"{}\" cannot be read and is left out", key))) << key;

    Restart();
    EXPECT_EQ(Drinks(), (Levels{{0, 2}, {2, 3}}));
}

TEST_F(EconomyTest, ASavedDrinkWithoutRoomGoesToThePocketOnce) {
    auto drinks = FullBoard();
    drinks[19] = 7;
    PresetItems("MergeSystem.Items", drinks);
    Start();
    Restart();
    EXPECT_EQ(Drinks(), FullBoard());
    EXPECT_THAT(Board().GetPocket().ItemsQueue(), testing::ElementsAre(testing::Field(&Pocket::PocketItem::level, 7)));
}

TEST_F(EconomyTest, IdleUpgradesFollowTheirCurvesAndKeepTheirLevels) {
    const auto range = std::make_shared<IdleDataRange>();
    range->valueRange = {2, 5};
    range->levelsRange = {1, 10};
    const auto addSystem = [&]() -> IdleSystem& {
        auto& object = Game().GetScene().Root().AddChild("Idle");
        object.SetActive(false);
        auto& system = object.Add<IdleSystem>();
        system.adapter = object.Add<IdleAdapter>();
        system.upgrades = {{7, range}, {8, std::make_shared<IdleDataInfinite>()}};
        object.SetActive(true);
        return system;
    };
    Preset("IdleSystem", R"({"7": 9})");
    Start();
    auto& system = addSystem();
    for (auto& upgrade : system.adapter->Upgrades()) {
        upgrade.LevelUp();
        upgrade.LevelUp();
    }
    system.Save();

    Restart();
    auto& loaded = addSystem();
    EXPECT_EQ(loaded.GetUpgradeById(7)->CurrentLevel(), 10);
    EXPECT_EQ(loaded.GetUpgradeById(7)->Value(), 5);
    EXPECT_EQ(loaded.GetUpgradeById(8)->CurrentLevel(), 3);
    EXPECT_FLOAT_EQ(range->Value(4), 3);
}

}  // namespace
