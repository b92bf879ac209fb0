/*
 * Checks currencies, prices made of them, and the arithmetic that both rest on. Amounts are
 * unsigned 64-bit numbers that stop at zero and at the largest value instead of wrapping round.
 * Most tests compare text: a price's printed form shows its amounts and the order of its entries,
 * and a currency's events are written down as they are raised.
 */
#include <gmock/gmock.h>

#include "foundation/currency/Price.h"
#include "foundation/currency/PriceOperations.h"
#include "foundation/data/SerializationExtensions.h"
#include "foundation/math/Saturate.h"

namespace {

using enum CurrencyId;
using SerializationExtensions::FromJson;

constexpr auto Largest = std::numeric_limits<std::uint64_t>::max();

Price Gold(std::uint64_t amount) {
    return {{Bills, amount}};
}

/// Writes down a currency's events, each with its argument.
struct Diary : engine::Referable {
    // The handlers hold this object's address, so it must stay in place for as long as the
    // currency can raise events.
    explicit Diary(Currency& currency) {
        currency.OnChanged.Add(*this, [this](std::uint64_t n) { text += "changed " + std::to_string(n); });
        currency.OnCurrencyChanged.Add(*this,
                                       [this](const Currency& c) { text += " to " + std::to_string(c.Amount()); });
        currency.OnIncrease.Add(*this, [this](std::uint64_t n) { text += " up " + std::to_string(n); });
        currency.OnDecrease.Add(*this, [this](std::uint64_t n) { text += " down " + std::to_string(n); });
    }

    std::string text;
};

// Set reports the new amount, but Add and Reduce report what was asked for: Reduce(18) on 10 says
// 18 though only 10 could go. Multiply and Divide report and return the real difference, so 10
// divided by 4 leaves 2 and gives 8. SetAmount and Reset raise no events.
TEST(CurrencyTest, EachChangeRaisesItsEventsInOrder) {
    const std::pair<void (*)(Currency&), std::string> cases[] = {
        {[](Currency& c) { c.Set(40); }, "changed 40 to 40"},
        {[](Currency& c) { c.Add(30); }, "changed 30 to 40 up 30"},
        {[](Currency& c) { c.SetAmount(Largest), c.Add(1); }, "changed 1 to 18446744073709551615 up 1"},
        {[](Currency& c) { c.SetAmount(Largest / 2), c.Multiply(3); },
         "changed 9223372036854775808 to 18446744073709551615 up 9223372036854775808"},
        {[](Currency& c) { c.Reduce(18); }, "changed 18 to 0 down 18"},
        {[](Currency& c) { EXPECT_EQ(c.Multiply(3), 20u); }, "changed 20 to 30 up 20"},
        {[](Currency& c) { EXPECT_EQ(c.Divide(4), 8u); }, "changed 8 to 2 down 8"},
        {[](Currency& c) { EXPECT_EQ(c.Divide(0), 10u); }, "changed 10 to 0 down 10"},
        {[](Currency& c) { c.Reset(); }, ""},
    };
    for (const auto& [change, expected] : cases) {
        // Each case starts from a new currency of 10, so no amount or listener carries over.
        Currency currency(Bills, 10);
        Diary diary(currency);
        change(currency);
        EXPECT_EQ(diary.text, expected);
    }
}

TEST(PriceTest, Arithmetic) {
    const std::pair<Price, std::string> cases[] = {
        {Gold(5) + Price{{Gems, 3}, {Bills, 2}}, "Bills: 7, Gems: 3"},
        {Gold(5) - Price{{Bills, 8}, {Gems, 3}}, "Bills: 0"},
        {Gold(Largest) + Price{{Bills, 1}, {Gems, Largest}}, "Bills: 18446744073709551615, Gems: 18446744073709551615"},
        {Gold(Largest / 2) * std::uint64_t{3}, "Bills: 18446744073709551615"},
        {Gold(2) * -1, "Bills: 18446744073709551615"},
        {Gold(5) * 1.9, "Bills: 9"},
        {Gold(5) * -2.0, "Bills: 0"},
        {Gold(5) * 1e30, "Bills: 18446744073709551615"},
        {Gold(5) * std::nan(""), "Bills: 0"},
        {Gold(7) / 2, "Bills: 3"},
        {Gold(7) / 0, "Bills: 0"},
        {Price{{Gems, 9}, {Bills, 0}}.Normalize(), "Gems: 1, Bills: 1"},
        {Price::Lerp(Gold(0), Gold(5), 0.5f), "Bills: 2"},
        {Price::Lerp(Gold(0), Gold(5), 1.7f), "Bills: 5"},
        {Price::Lerp({{Gems, 10}}, Gold(10), 0.3f), "Gems: 7, Bills: 3"},
        {PriceExtensions::Lerp(Gold(10), {{Bills, 4}, {Gems, 5}}, 0.5f), "Bills: 10, Gems: 2"},
    };
    for (const auto& [price, expected] : cases) EXPECT_EQ(price.ToString(), expected);
}

// A step is start + size * count, so 10 + 5 * 3 = 25, and a negative count leaves the start
// unchanged.
TEST(SaturateTest, WholeArithmeticStopsAtTheLargestValue) {
    using Whole = std::uint64_t;
    const std::pair<Whole, Whole> cases[] = {
        {SaturatedSum<Whole>(2, 3), 5},
        {SaturatedSum<Whole>(Largest - 1, 1), Largest},
        {SaturatedSum<Whole>(Largest, Largest), Largest},
        {SaturatedProduct<Whole>(2, 3), 6},
        {SaturatedProduct<Whole>(Largest / 2, 3), Largest},
        {SaturatedProduct<Whole>(Largest, 0), 0},
        {SaturatedStep<Whole>(10, 5, 3), 25},
        {SaturatedStep<Whole>(1, Largest / 4, 5), Largest},
        {SaturatedStep<Whole>(10, 5, -3), 10},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].first, cases[i].second) << i;
}

// Only the right side's currencies are compared, and one that the left side lacks fails. Against
// an empty price >= and <= hold, but > and < do not. Equality ignores order, yet an entry of zero
// still counts, so the balance differs from Gold(100).
TEST(PriceTest, ComparisonsLookAtTheRightSidesCurrencies) {
    const Price balance{{Bills, 100}, {Gems, 0}};
    EXPECT_TRUE(balance >= Gold(100));
    EXPECT_FALSE((balance >= Price{{Bills, 100}, {Gems, 1}}));
    EXPECT_FALSE((balance >= Price{{Experience, 1}}));
    EXPECT_TRUE(balance > Gold(99) && balance < Gold(101));
    EXPECT_TRUE(balance >= Price() && balance <= Price());
    EXPECT_FALSE(balance > Price() || balance < Price());
    EXPECT_TRUE((balance == Price{{Gems, 0}, {Bills, 100}}));
    EXPECT_TRUE(balance != Gold(100));
}

TEST(PriceTest, AnEntryKeepsItsListenersAsThePriceGrowsAndSharesThemWithNoCopy) {
    Price price = Gold(5);
    Diary diary(*price.TryGet(Bills));
    price.TryAdd({Gems, 1});
    // The copy has its own entries: were they shared, the diary would begin with a change of 100.
    Price(price).TryAdd({Bills, 100});
    price.TryAdd({Bills, 2});
    EXPECT_EQ(diary.text, "changed 2 to 7 up 2");
}

TEST(PriceTest, TextForms) {
    const auto price = FromJson<Price>(R"({"Gems": 250, "Bills": 12345})");
    EXPECT_EQ(price.ToSingleLineStringWithPlus(), "+250<sprite=2> +12.3K<sprite=0>");
    EXPECT_EQ(SerializationExtensions::ToJson(price), R"({"Gems":250,"Bills":12345})");
    EXPECT_THROW(FromJson<Price>(R"({"Rubies": 1})"), engine::DataError);
    // An id outside the known ones can be constructed, but it fails once its text is asked for.
    EXPECT_THROW(Currency(CurrencyId{7}, 1).ToSingleLineString(), std::out_of_range);
}

// Operations without an id act on Bills: 10 + 2 = 12, * 5 = 60, - 6 = 54, / 4 = 13 with the
// fraction cut off. The one for Gems is skipped, as this price holds none.
TEST(PriceTest, OperationsApplyInOrderToTheCurrenciesHeld) {
    auto list = FromJson<PriceOperations>(R"({"operations": [
        {"value": 2, "operation": "Add"}, {"value": 5, "operation": "Multiply"},
        {"id": "Gems", "amountType": "PercentFromAllCurrentUpgradesPrice"},
        {"value": 6, "operation": "Subtract"}, {"value": 4, "operation": "Divide"}]})");
    Price price = Gold(10);
    price.ApplyOperations(list);
    EXPECT_EQ(price.ToString(), "Bills: 13");

    Price gems{{Gems, 1}};
    // This price does hold Gems, so the operation skipped above is now reached, and its amount
    // type throws.
    EXPECT_THROW(gems.ApplyOperations(list), std::logic_error);
    list.operations[0].operation = PriceOperations::PriceOperation::OperationType{9};
    EXPECT_THROW(price.ApplyOperations(list), std::out_of_range);
}

}  // namespace
