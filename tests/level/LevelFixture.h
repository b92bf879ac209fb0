// What the tests of level play share: a board set up beforehand, and the presses that lead into a round or a boss
// fight.
#pragma once

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "level/CurrencyController.h"
#include "level/Level.h"
#include "level/LevelController.h"
#include "level/ProgressionController.h"
#include "level/boss/Boss.h"
#include "level/boss/BossGenerator.h"
#include "level/destroyables/Destroyable.h"
#include "level/destroyables/DestroyablesGenerator.h"
#include "level/destroyables/Row.h"
#include "level/foam/Foam.h"
#include "level/layouts/LevelsGenerator.h"
#include "merge/MergeSystem.h"
#include "merge/grid/Cell.h"
#include "merge/items/Item.h"
#include "platform/Store.h"
#include "support/GameTest.h"

class LevelFixture : public GameTest {
protected:
    /// Cells 0 to 4 stand at x = 0, -2, 2, -4 and 4; each further five are the next row.
    struct Placed {
        int level;
        int cell;
    };

    LevelFixture() {
        Preset("AdsData", R"({"AreAdsEnabled": false})");
        options.configOverrides["Layout"] = R"({"boxChance": 0, "boosterChance": 0})";
    }

    void PresetDrinks(const std::vector<Placed>& drinks) {
        std::vector<std::string> records;
        for (const auto& [level, cell] : drinks) {
            records.push_back(fmt::format(R"({{"level": {}, "cellIndex": {}}})", level, cell));
        }
        Preset("MergeSystem.Items", fmt::format("[{}]", fmt::join(records, ",")));
    }

    /// Starts the game at `level` with these drinks, and leaves the menu.
    void Enter(int level, const std::vector<Placed>& drinks) {
        PresetLevel(level);
        PresetDrinks(drinks);
        Start();
        Tap("Play");
        Wait(0.5f);
    }

    void PlayRound() {
        const engine::Heard finished(Level::OnActionFinished);
        ASSERT_TRUE(WaitUntil([this] { return CanClick("Start"); })) << DescribeScreen();
        Tap("Start");
        ASSERT_TRUE(WaitUntil([&] { return bool(finished); })) << DescribeScreen();
    }

    /// Starts the round of a boss level and taps at that rate until the boss has won or exploded. Gives the seconds
    /// that the fight lasted.
    float Fight(float tapsPerSecond) {
        const engine::Heard burst(Foam::OnBurst);
        Tap("Start");
        EXPECT_TRUE(WaitUntil([&] { return bool(burst); }));

        const auto start = Time::Now();
        const auto isOver = [] { return !Flow().IsOnLevel() || BossGenerator::Instance->CurrentBoss()->IsExploded(); };
        for (int taps = 0; !isOver() && Time::Now() < start + 30;) {
            if (taps < (Time::Now() - start) * tapsPerSecond) {
                TapAt({270, 400});
                ++taps;
            } else {
                Step();
            }
        }
        return static_cast<float>(Time::Now() - start);
    }

    void ExpectDrinksInTheirCells() {
        for (const auto& drink : Board().Items()) {
            EXPECT_TRUE(drink->Object().IsActiveInScene());
            EXPECT_LT(glm::distance(drink->Object().Position(), drink->GetCell()->Position()), 0.01f);
            EXPECT_GT(drink->Object().Up().y, 0.999f);
        }
    }

    static LevelController& Flow() { return *LevelController::Instance; }
    static ProgressionController& Progress() { return *ProgressionController::Instance; }
    static Level& Layout() { return LevelsGenerator::Instance->CurrentLevel(); }
    static DestroyablesGenerator& Catalogue() { return Layout().GetDestroyablesGenerator(); }
    static const std::vector<Ref<Destroyable>>& RowAt(int index) { return Catalogue().rows.at(index)->Destroyables(); }
    static std::uint64_t Gold() { return CurrencyController::Instance->Gold().Amount(); }
    static std::uint64_t Gems() { return CurrencyController::Instance->Gems().Amount(); }
    MergeSystem& Board() { return Get<MergeSystem>(); }
};
