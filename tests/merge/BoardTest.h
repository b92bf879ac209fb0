// The real game with a prepared board, and a hand that picks its items up.
#pragma once

#include "level/CurrencyController.h"
#include "merge/MergeSystem.h"
#include "merge/NewItemWindow.h"
#include "merge/grid/Cell.h"
#include "merge/grid/Grid.h"
#include "merge/items/BoxMergable.h"
#include "merge/items/Drink.h"
#include "platform/local/StandIns.h"
#include "screens/HUD.h"
#include "support/GameTest.h"
#include "ui/buttons/HyperCasualButtonRewardedVideo.h"

class BoardTest : public GameTest {
protected:
    /// From a cell's index to the level that stands in it.
    using Levels = std::map<int, int>;

    /// Two rows and the middle of the third.
    static constexpr int OpenCells = 11;

    BoardTest() {
        PresetLevel(3);
        Preset("MergeSystem.OpenedItems", "[1,2,3,4]");
    }

    static Levels FullBoard() {
        Levels levels;
        for (int cell = 0; cell < OpenCells; ++cell) levels[cell] = 1;
        return levels;
    }

    void PresetItems(const std::string& key, const Levels& levels) {
        std::vector<IMergeable::SaveData> records;
        for (const auto& [cell, level] : levels) records.push_back({level, cell});
        Preset(key, engine::Encode(records).ToJson());
    }

    /// Starts the game, and the level.
    void Play(const Levels& drinks = {}, const Levels& boxes = {}) {
        PresetItems("MergeSystem.Items", drinks);
        PresetItems("MergeSystem.Boxes", boxes);
        Start();
        EnterLevel();
    }

    void EnterLevel() {
        Tap("PLAY");
        Wait(0.7f);
    }

    MergeSystem& Board() const { return Get<MergeSystem>(); }
    Cell& CellAt(int index) const { return *Board().GetGrid().GetCell(index); }
    Item& ItemAt(int index) const { return *CellAt(index).Child().As<Item>(); }
    NewItemWindow& Window() const { return Get<NewItemWindow>(); }
    static std::uint64_t Gold() { return CurrencyController::Instance->Gold().Amount(); }

    Levels Drinks() const { return LevelsOf(Board().Items()); }
    Levels Boxes() const { return LevelsOf(Board().Boxes()); }

    /// On the label of what stands there.
    Vector2 PixelOfCell(int index) const { return PixelOf(CellAt(index).Position() + Vector3(0, 0.6f, 0)); }
    Vector2 SellPixel() const { return PixelOf(Get<HUD>().StartButton().Object().Position()); }

    /// Picks an item up and holds it there.
    void Carry(int from, Vector2 pixel, float seconds = 0.3f) {
        Press(PixelOfCell(from));
        MoveTo(pixel, seconds);
        Step(4);
    }

    void Move(int from, int to) {
        Carry(from, PixelOfCell(to));
        Release();
        Wait(0.3f);
    }

    void WatchVideo(std::string_view button) {
        ASSERT_TRUE(WaitUntil([&] { return CanClick(button); }, 5)) << DescribeScreen();
        Tap(button);
        FinishVideo();
    }

    void FinishVideo() {
        ASSERT_TRUE(WaitUntil([&] { return Ads().Card().has_value(); }, 2));
        Ads().WatchCardToEnd();
        Wait(0.4f);
    }

    platform::LocalAds& Ads() const { return Game().GetStandIns().ads; }

    /// Every item stands in the cell that holds it, and can be picked.
    void ExpectBoardAtRest() const {
        EXPECT_FALSE(Board().IsItemPicked());
        for (const auto& items : {Board().Items(), Board().Boxes()}) {
            for (const auto& item : items) {
                EXPECT_EQ(item->GetCell()->Child().As<Item>(), item);
                EXPECT_LT(glm::distance(item->Object().Position(), item->GetCell()->Position()), 0.01f);
                EXPECT_FALSE(item->IsToBeMerged());
            }
        }
    }

private:
    Levels LevelsOf(const std::vector<Ref<Item>>& items) const {
        Levels levels;
        for (const auto& item : items) {
            EXPECT_TRUE(levels.emplace(Board().GetGrid().GetIndex(item->GetCell()), item->Level()).second);
        }
        return levels;
    }
};
