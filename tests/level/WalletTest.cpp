/*
 * Covers the player's balance: loading and saving it, rewards, payments and prices computed from
 * it. Amounts are unsigned 64-bit numbers, so sums and products must stop at the largest value
 * instead of wrapping round to a small one. Saved amounts are preset as text before the game
 * starts, and results are read from the controller or as one line of text in which gold is called
 * "Bills".
 */
#include "foundation/currency/PriceOperations.h"
#include "level/CurrencyController.h"
#include "level/LevelController.h"
#include "services/application/CurrencyControllerMediator.h"
#include "support/GameTest.h"
#include "ui/effects/AttractableParticlesSystemUI.h"
#include "ui/windows/UI.h"

namespace {

using enum CurrencyId;
using namespace CurrencyControllerMediator;

constexpr auto Largest = std::numeric_limits<std::uint64_t>::max();

class WalletTest : public GameTest {
protected:
    static CurrencyController& Wallet() { return *CurrencyController::Instance; }
    static std::string Balance() { return GetBalance().ToString(); }

    // The amounts go in as decimal text, which keeps all their digits; a double could not hold
    // Largest - 5 exactly.
    void StartWith(std::uint64_t gold, std::uint64_t gems) {
        Preset("GoldAmount", std::to_string(gold));
        Preset("GemsAmount", std::to_string(gems));
        Start();
    }
};

TEST_F(WalletTest, StartsWithFiftyGoldAndKeepsWhatIsSaved) {
    // No gold is preset, so it takes its default of 50, while the negative gems load as 0.
    Preset("GemsAmount", "-3");
    Start();
    EXPECT_EQ(Balance(), "Bills: 50, Gems: 0");
    EXPECT_EQ(Wallet().IncomeMultiplier(), 1u);

    // This value needs all 64 bits. Passing through a double on its way to the save or back would
    // change its digits.
    Wallet().Gold().Set(std::numeric_limits<std::uint64_t>::max());
    Wallet().Gems().Set(7);
    Wallet().Save();
    Restart();
    EXPECT_EQ(Balance(), "Bills: 18446744073709551615, Gems: 7");
}

// Written as "1e3", the level and the gold fell back to their defaults: the player was at level 1 with 50 gold again.
TEST_F(WalletTest, ASavedNumberInAnyFormIsKeptAndAnAmountAboveTheLargestIsTheLargest) {
    PresetLevel(1);
    // Replaces the level preset just above, in a notation with a fraction and an exponent: 1.0E3
    // is 1000.
    Preset("CurrentLevel", "1.0E3");
    Preset("GoldAmount", "1e3");
    Preset("GemsAmount", "1e30");
    Start();
    EXPECT_EQ(LevelController::Instance->CurrentLevel(), 1000);
    EXPECT_EQ(Balance(), "Bills: 1000, Gems: 18446744073709551615");
    EXPECT_FALSE(log.WasLogged("cannot be read"));
}

// Gold of 1e400 became 50 while 1.797e308 was the largest, and a level of -3 and gold of null were replaced without a
// word.
TEST_F(WalletTest, ANumberBeyondADoubleIsTheLargestAndEveryRefusedValueSaysWhy) {
    PresetLevel(1);
    Preset("CurrentLevel", "-3");
    Preset("GoldAmount", "null");
    // Too large even for a double, yet still a number: it is cut to the largest amount, unlike the
    // two values above, which are refused and replaced by defaults.
    Preset("GemsAmount", "1e400");
    Start();
    EXPECT_EQ(LevelController::Instance->CurrentLevel(), 1);
    EXPECT_EQ(Balance(), "Bills: 50, Gems: 18446744073709551615");
    // The first text stops before the upper bound of the level, so it holds whatever that bound
    // is.
    for (const auto* line :
         {R"(The saved value "CurrentLevel" cannot be read and takes its default: the value must be from 1 to )",
          R"(The saved value "GoldAmount" cannot be read and takes its default: the value must be a whole number)"}) {
        EXPECT_TRUE(log.WasLogged(line)) << line;
    }
    // Cutting an amount down to the largest is not a refusal and must not be logged as one.
    EXPECT_FALSE(log.WasLogged(R"("GemsAmount" cannot be read)"));
}

TEST_F(WalletTest, ARoundsGoldIsSharedAmongItsHolesAndDroppedWithoutAny) {
    StartWith(0, 0);
    // 7 gold over 3 holes pays 7 / 3 = 2, and the remainder is lost. With 0 holes nothing is paid,
    // so the balance is still 2; the round's sum is cleared in both passes.
    for (const int holes : {3, 0}) {
        Wallet().AddCollectedGold(7);
        Wallet().ReceiveCollectedGold(holes);
        EXPECT_EQ(Wallet().Gold().Amount(), 2u) << holes;
        EXPECT_EQ(Wallet().CollectedGoldPerRound(), 0u) << holes;
    }
}

TEST_F(WalletTest, EveryPaymentStopsAtTheLargestAmount) {
    using Operation = PriceOperations::PriceOperation;
    StartWith(Largest - 5, Largest - 5);
    // Adding the largest amount twice would wrap to Largest - 1 in plain 64-bit arithmetic.
    Wallet().AddCollectedGold(Largest);
    Wallet().AddCollectedGold(Largest);
    EXPECT_EQ(Wallet().CollectedGoldPerRound(), Largest);
    Wallet().ReceiveCollectedGold(1);
    EXPECT_EQ(Wallet().Gold().Amount(), Largest);
    // Adds 10 percent of the gems to an amount that is already the largest, so the sum has to stop
    // there too.
    EXPECT_EQ(
        (Operation{Gems, Operation::OperationAmountType::AddPercentFromPlayersCurrencyAmount, Largest, 10}.Value()),
        Largest);

    // Emptied first, so that the payment alone must reach the limit.
    Wallet().Gold().Set(0);
    Wallet().SetLevelGoldReward(Largest / 2);
    // Three times Largest / 2 is about one and a half times the limit; unchecked, it would wrap to
    // 2^63 - 3.
    EXPECT_EQ(Wallet().LevelGoldReward(3), Largest);
    Wallet().AddLevelReward(3);
    EXPECT_EQ(Wallet().Gold().Amount(), Largest);

    Wallet().Gold().Set(0);
    Wallet().advertisementReward = Largest / 2;
    Wallet().GetAdvertisementReward(5);
    EXPECT_EQ(Wallet().Gold().Amount(), Largest);
}

TEST_F(WalletTest, DrawsCoverTheirRangesWithoutTheUpperBound) {
    Start();
    std::set<std::uint64_t> rewards, multipliers;
    // The sets are sorted, so their ends are the smallest and largest draws. If the 20 rewards
    // from 30 to 49 are equally likely, a given one is missed in 500 draws with a chance of
    // 0.95^500, about 7 in 10^12.
    for (int i = 0; i < 500; ++i) {
        Wallet().GenerateLevelReward(1);
        Wallet().GenerateAdRewardMultiplier();
        rewards.insert(Wallet().LevelGoldReward());
        multipliers.insert(Wallet().AdRewardMultiplier());
    }
    EXPECT_THAT((std::array{*rewards.begin(), *rewards.rbegin(), *multipliers.begin(), *multipliers.rbegin()}),
                testing::ElementsAre(30, 49, 2, 9));
}

TEST_F(WalletTest, TheMultiplierAppliesToTheGoldAlone) {
    StartWith(0, 0);
    const engine::Heard rewards(Wallet().OnReward);
    Wallet().SetLevelGoldReward(40);
    Wallet().GenerateLevelRewardGems();
    Wallet().AddLevelReward(3);
    // 40 x 3 = 120 gold, while the gems stay at 5 instead of 15. Both currencies together raise a
    // single reward event.
    EXPECT_EQ(Balance(), "Bills: 120, Gems: 5");
    EXPECT_EQ(rewards.Count(), 1);
}

TEST_F(WalletTest, APriceIsPaidInOneCurrency) {
    StartWith(100, 10);
    // Bills are taken even though the gems are listed first and could be paid.
    ReduceBalance({{Gems, 2}, {Bills, 10}});
    EXPECT_EQ(Balance(), "Bills: 90, Gems: 10");
    // Experience has no balance to pay from, so the price falls to the gems.
    ReduceBalance({{Experience, 5}, {Gems, 2}});
    EXPECT_EQ(Balance(), "Bills: 90, Gems: 8");
}

TEST_F(WalletTest, ARewardFromAPointSkipsItsEmptyParts) {
    StartWith(0, 0);
    const Price reward{{Bills, 0}, {Gems, 3}, {Experience, 9}};
    const engine::Heard goldChanges(Wallet().Gold().OnIncrease);
    const engine::Heard goldFlights(UI::Instance->AttractablePSGold().OnCompleted);
    const engine::Heard gemFlights(UI::Instance->AttractablePSGems().OnCompleted);

    IncreaseBalance(reward);
    // The second argument is the point the reward flies from, and this call alone starts a flight.
    // Its zero of gold is left out, whereas the plain call above reports a gold change even for 0.
    IncreaseBalance(reward, {});
    // Leaves time for the flying gems to arrive; both rewards then add up to 3 + 3.
    Wait(3);
    EXPECT_EQ(Balance(), "Bills: 0, Gems: 6");
    EXPECT_EQ(goldChanges.Count(), 1);
    EXPECT_EQ(goldFlights.Count(), 0);
    EXPECT_EQ(gemFlights.Count(), 1);
}

TEST_F(WalletTest, AnOperationCanTakeAShareOfTheBalance) {
    using Operation = PriceOperations::PriceOperation;
    using enum Operation::OperationAmountType;
    StartWith(200, 1000);
    // 10 percent of 1000 gems is 100. The fixed amount of 50 acts as a minimum: for the bills
    // below, 10 percent of 200 is only 20, so the result is 50.
    EXPECT_EQ((Operation{Gems, PercentFromPlayersCurrencyAmount, 50, 10}.Value()), 100u);
    EXPECT_EQ((Operation{Bills, PercentFromPlayersCurrencyAmount, 50, 10}.Value()), 50u);
    // Here the share is added: 50 + 100 = 150. A share of -10 percent does not lower the amount,
    // and a currency without a balance adds nothing.
    EXPECT_EQ((Operation{Gems, AddPercentFromPlayersCurrencyAmount, 50, 10}.Value()), 150u);
    EXPECT_EQ((Operation{Gems, AddPercentFromPlayersCurrencyAmount, 50, -10}.Value()), 50u);
    EXPECT_EQ((Operation{Experience, AddPercentFromPlayersCurrencyAmount, 50, 10}.Value()), 50u);
}

}  // namespace
