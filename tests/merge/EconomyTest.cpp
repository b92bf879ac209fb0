/*
 * Checks what the board charges, pays and remembers: purchases, sales, cell groups, idle upgrades
 * and the records from which a board is rebuilt. Tests either hand a board to Play or put raw
 * saved text in with Preset before Start, and a Restart then shows that the outcome was saved as
 * well. Saved entries that cannot be used as they stand are expected to be corrected, moved to
 * free cells, sent to the pocket or left out, without harm to their neighbours. The last test also
 * measures time, memory and disk writes.
 */
#include "merge/BoardTest.h"
#include "merge/idle/IdleSystem.h"
#include "merge/pocket/Pocket.h"
#include "platform/desktop/SqliteStore.h"
#include "support/Usage.h"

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
    // Three drinks at 100 take 470 gold down to 170 and fill the bar of 3. The next level costs
    // 100 + 50 = 150 and needs 3 + 3 = 6 purchases.
    for (int i = 0; i < 3; ++i) Tap("Buy");
    EXPECT_TRUE(Sees("lvl 2") && Sees("0 / 6") && Sees("150"));
    EXPECT_EQ(Gold(), 170u);

    Tap("Buy");
    // The tap before this one left 20 gold, less than the price of 150, so this one buys nothing.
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
    // A level 4 drink is worth 50 + 25 * 4 = 150 gold and brings half of that, so the wallet ends
    // at 1075.
    EXPECT_EQ(Gold(), 1000u + (50 + 25 * 4) / 2);
    EXPECT_TRUE(CellAt(10).IsFree());
    EXPECT_TRUE(CanClick("Buy"));
}

TEST_F(EconomyTest, SellingStartsAtTheSecondLevelAndLeavesOneItemAtLeast) {
    // At game level 1 nothing is sold. At level 2 the last item has to stay, but a box counts as
    // an item, so a lone drink can be sold beside one. The sale brings 75 / 2 = 37, as integer
    // division drops the half.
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
    // Comparing two conditions for inequality is an exclusive or: either gold came in or a second
    // drink appeared, but not both and not neither.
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
    // The last row takes three videos: before each of them 15 cells are free, and the third makes
    // it 20. Counting after the restart shows that the opened groups were saved too.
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
    // Items with a usable, untaken cell keep it: level -5 becomes 1 in cell 0, the largest integer
    // is capped in cell 9, and a box holds cell 1. The others then fill free cells in order. Level
    // 2 named a cell that does not exist, level 3 a locked one and level 4 a taken one, so they
    // get 2, 3 and 4, and the box from cell -1 gets 5.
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
    // The matcher asks for exactly one entry after two starts, so the second start must not put
    // the drink in again.
    EXPECT_THAT(Board().GetPocket().ItemsQueue(), testing::ElementsAre(testing::Field(&Pocket::PocketItem::level, 7)));
}

// On a full board, a spoiled list of groups locked the group again, and the box that stood in it was lost.
TEST_F(EconomyTest, ABoxInAnOpenedGroupOutlivesASpoiledListOfGroups) {
    auto drinks = FullBoard();
    drinks[11] = 4;
    PresetItems("MergeSystem.Items", drinks);
    PresetItems("MergeSystem.Boxes", {{13, 2}});
    // This text breaks off, so no group can be read from it, and the box in cell 13 is what tells
    // that group 0 was open. The drink of cell 11 finds no room and goes to the pocket.
    Preset("MergeSystem.CellsGroups", R"({"torn": [0)");
    Start();
    EXPECT_EQ(Boxes(), (Levels{{13, 2}}));
    EXPECT_EQ(Board().GetGrid().CreateSaveData(), std::vector{0}) << "the group in which it stood stays open";
    EXPECT_EQ(Drinks(), FullBoard());
    EXPECT_THAT(Board().GetPocket().ItemsQueue(), testing::ElementsAre(testing::Field(&Pocket::PocketItem::level, 4)));

    Restart();
    EXPECT_EQ(Boxes(), (Levels{{13, 2}}));
    EXPECT_EQ(Board().GetPocket().ItemsQueue().size(), 1u);
}

TEST_F(EconomyTest, IdleUpgradesFollowTheirCurvesAndKeepTheirLevels) {
    const auto range = std::make_shared<IdleDataRange>();
    range->valueRange = {2, 5};
    range->levelsRange = {1, 10};
    const auto addSystem = [&]() -> IdleSystem& {
        auto& object = Game().GetScene().Root().AddChild("Idle");
        // Kept inactive until the adapter and the upgrades are set, so that nothing runs on a
        // half-built system.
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
    // Upgrade 7 was loaded at level 9 and raised twice, but stops at 10, the top of its range.
    // Upgrade 8 had no saved level, began at 1 and reached 3.
    EXPECT_EQ(loaded.GetUpgradeById(7)->CurrentLevel(), 10);
    EXPECT_EQ(loaded.GetUpgradeById(7)->Value(), 5);
    EXPECT_EQ(loaded.GetUpgradeById(8)->CurrentLevel(), 3);
    // The value is linear between the ends of the range: 2 + (5 - 2) * (4 - 1) / (10 - 1) = 3.
    EXPECT_FLOAT_EQ(range->Value(4), 3);
}

// A pocket of 26 million drinks (50 MB) took 1.3 GB and five seconds to start, and was saved back whole.
TEST_F(EconomyTest, ASavedListLongerThanTheGameCanHoldIsReadOnlyUpToWhatItHolds) {
    const auto list = [](std::size_t count, std::string_view entry) {
        std::string json = "[";
        // Room for each entry with a comma or the closing bracket after it, plus the opening one.
        // Two entries of one digit make [2,2], which is 2 * (1 + 1) + 1 = 5 characters.
        json.reserve(count * (entry.size() + 1) + 1);
        for (std::size_t i = 0; i < count; ++i) json.append(i ? "," : "").append(entry);
        return json + "]";
    };
    constexpr std::size_t Cells = 20;
    constexpr auto Record = R"({"level":2,"cellIndex":0})";
    const struct {
        const char* key;
        std::size_t count;
        std::string_view entry;
        std::size_t most;
    } cases[] = {
        {"Picket_0", 1'000'000, "2", Pocket::Places},
        {"MergeSystem.Items", 100'000, Record, Cells},
        {"MergeSystem.Boxes", 100'000, Record, Cells},
    };

    struct Cost {
        double milliseconds = 0;
        double peakMiB = 0;
    };
    // The peak is reset before the baseline is read, so the result is what Start itself adds. The
    // game is left running for the checks, and the caller has to Quit before the next start.
    const auto timedStart = [&] {
        usage::ResetPeak();
        const double memory = usage::PeakMiB();
        const double start = usage::ThreadMilliseconds();
        Start();
        return Cost{usage::ThreadMilliseconds() - start, usage::PeakMiB() - memory};
    };
    // The first start pays for what the later ones find ready.
    timedStart();
    ASSERT_EQ(Board().GetGrid().Cells().size(), Cells);
    Quit();
    const auto plain = timedStart();
    Quit();

    for (const auto& test : cases) {
        SCOPED_TRACE(test.key);
        const auto json = list(test.count, test.entry);
        Preset(test.key, json);
        const double textMiB = static_cast<double>(json.size()) / (1 << 20);
        const double written = usage::WrittenMiB();
        const auto start = timedStart();
        EXPECT_LT(start.milliseconds - plain.milliseconds, usage::FrameBudgetMilliseconds);
        EXPECT_LT(start.peakMiB - plain.peakMiB, 3 * textMiB + 16) << "a few copies of the text at most";
        EXPECT_TRUE(log.WasLogged(
            fmt::format("The saved value \"{}\" holds more entries than the {} that it can hold; entries left out: {}",
                        test.key, test.most, test.count - test.most)));

        // The board's free cells take what they can, and the pocket the drinks that have no room.
        const auto pocketed = Board().GetPocket().ItemsQueue().size();
        if (test.key == std::string_view("Picket_0")) {
            EXPECT_EQ(pocketed, Pocket::Places);
        } else if (test.key == std::string_view("MergeSystem.Items")) {
            EXPECT_EQ(Drinks().size(), std::size_t{OpenCells});
            EXPECT_EQ(pocketed, Cells - OpenCells);
        } else {
            EXPECT_EQ(Boxes().size(), std::size_t{OpenCells});
            EXPECT_EQ(pocketed, 0u);
        }

        // Saved again, the list holds what was kept: the rest is neither written nor written over.
        EnterLevel();
        double longestFrame = 0;
        afterFrame = [&, last = usage::ThreadMilliseconds()]() mutable {
            const double now = usage::ThreadMilliseconds();
            longestFrame = std::max(longestFrame, now - last);
            last = now;
        };
        if (pocketed > 0) Tap("Pocket");
        Step();
        // Taken off before the pass ends, because the callback refers to longestFrame, which lives
        // no longer than that.
        afterFrame = {};
        EXPECT_LT(longestFrame, usage::FrameBudgetMilliseconds);
        Quit();
        // Counted from before the start, so a save at any point shows up. Writing the long list
        // back even once would go far over a quarter of its size.
        EXPECT_LT(usage::WrittenMiB() - written, textMiB / 4);
        const auto saved = platform::SqliteStore(options.dataFolder / "save.db", {}).GetJson(test.key);
        ASSERT_TRUE(saved);
        EXPECT_LE(std::get<engine::Value::List>(engine::Value::Parse(*saved).data).size(), test.most);
        // Drinks may have passed from one list to another, so all three are emptied before the
        // next case.
        for (const auto& other : cases) Preset(other.key, "[]");
    }
}

}  // namespace
