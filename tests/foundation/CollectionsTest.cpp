/*
 * Checks the containers, random draws, list helpers and byte and JSON conversions of the
 * foundation library, mostly at their edges: empty input, repeats, lists of unequal length. Tests
 * whose outcome rests on many draws seed the shared generator first, so that they give the same
 * result on each run. The cases are independent and keep no state between them apart from that
 * generator.
 */
#include <gmock/gmock.h>

#include "foundation/Utilities.h"
#include "foundation/collections/ConfigsContainerDictionary.h"
#include "foundation/collections/ConfigsContainerList.h"
#include "foundation/collections/FixedList.h"
#include "foundation/collections/UnrepeatableArray.h"
#include "foundation/currency/Currency.h"
#include "foundation/data/EnumExtensions.h"

namespace {

using namespace ListExtensions;
using namespace SerializationExtensions;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Numbers = std::vector<int>;
using Names = std::map<int, std::string>;
using Weighted = ItemWithProbability<char>;

TEST(CollectionsTest, ParallelListsLoadAsFarAsBothGoAndTheLaterKeyWins) {
    // Two values allow two pairs, so Bills is left without a value and is dropped. Gems comes
    // twice, and new replaces old. Saving writes the merged result and not the lists as they were
    // read.
    const auto asset = FromJson<ConfigsContainerDictionary<std::string, CurrencyId>>(
        R"({"configs": {"keyData": ["Gems", "Gems", "Bills"], "valueData": ["old", "new"]}})");
    EXPECT_EQ(asset.GetConfig(CurrencyId::Bills), nullptr);
    EXPECT_TRUE(asset.Contains(*asset.GetConfig(CurrencyId::Gems)));
    EXPECT_EQ(ToJson(asset), R"({"configs":{"keyData":["Gems"],"valueData":["new"]}})");
}

TEST(CollectionsTest, BytesDecodeIntoTheNamedTypeOrFail) {
    auto bytes = Utilities::ObjectToByteArray(Currency(CurrencyId::Gems, 7));
    EXPECT_EQ(Utilities::ByteArrayToObject<Currency>(bytes).ToString(), "Gems: 7");
    EXPECT_THROW(Utilities::ByteArrayToObject<Numbers>(bytes), engine::DataError);
    bytes.pop_back();
    EXPECT_THROW(Utilities::ByteArrayToObject<Currency>(bytes), engine::DataError);
    // An empty text and null both give the fallback, here 1 and 20, while 300 is parsed: 1 + 20 +
    // 300 = 321.
    EXPECT_EQ(FromJson("", 1) + FromJson("null", 20) + FromJson("300", 0), 321);
}

TEST(CollectionsTest, UnrepeatableArrayDealsEveryElementOncePerCycle) {
    UnrepeatableArray<int> deck({5, 6, 7});
    for (int cycle = 0; cycle < 10; ++cycle) {
        EXPECT_THAT((Numbers{deck.GetRandom(), deck.GetRandom(), deck.GetRandom()}), UnorderedElementsAre(5, 6, 7));
    }
}

TEST(CollectionsTest, ADrawFromNothingIsAnError) {
    EXPECT_THROW(UnrepeatableArraySprite().GetRandom(), std::out_of_range);
    EXPECT_THROW(ConfigsContainerList<int>().GetRandomConfig(), std::out_of_range);
    // Drawing without repeats throws when more items are asked for than there are, here 2 from 1.
    // The two calls below it report an empty source through an empty result instead.
    EXPECT_THROW(RandomExtensions::ReturnRandomNoRepeat(std::vector{Weighted('a', 1)}, 2), std::out_of_range);
    EXPECT_FALSE(RandomExtensions::ReturnRandom(std::vector<Weighted>()));
    EXPECT_EQ(GetRandomValue(Names()), "");
}

TEST(CollectionsTest, WeightedPicksFollowTheWeights) {
    engine::Random::Seed(1);
    const std::vector<Weighted> items{{'a', 0}, {'b', 3}, {'c', 1}, {'d', 0}};
    std::map<char, int> counts;
    for (const auto& pick : RandomExtensions::ReturnRandom(items, 4000)) ++counts[pick.Item()];
    EXPECT_THAT(Utilities::Keys(counts), ElementsAre('b', 'c'));
    // Weights 3 and 1 give b three quarters of 4000 draws. The standard deviation is about 27, so
    // a margin of 120 is more than four of them.
    EXPECT_NEAR(counts['b'], 3000, 120);

    // Items of weight 0 cannot be drawn, so a draw of two without repeats has to return b and c.
    const auto two = RandomExtensions::ReturnRandomNoRepeat(items, 2);
    EXPECT_THAT((std::array{two[0].Item(), two[1].Item()}), UnorderedElementsAre('b', 'c'));
}

TEST(CollectionsTest, ScatteredPointsKeepApartAndGiveUpWhenCrowded) {
    EXPECT_EQ(RandomExtensions::GenerateNonOverlappingPoints(5, {0, 100}, {0, 100}, 1).size(), 5u);
    // When no further point fits, the call returns fewer than asked for, so callers must go by the
    // size of the result.
    EXPECT_EQ(RandomExtensions::GenerateNonOverlappingPoints(5, {0, 1}, {0, 1}, 1).size(), 1u);
}

TEST(CollectionsTest, ShuffleReachesEveryOrder) {
    engine::Random::Seed(1);
    std::set<Numbers> orders;
    for (int i = 0; i < 100; ++i) {
        Numbers numbers{1, 2, 3};
        Shuffle(numbers);
        orders.insert(numbers);
    }
    // Three numbers have 3! = 6 orders. With a fair shuffle, the chance that 100 tries miss one is
    // below one in a million.
    EXPECT_EQ(orders.size(), 6u);
}

TEST(CollectionsTest, FixedListIgnoresARepeatAndDropsTheOldest) {
    FixedList<char> list(2);
    // The second a is ignored and does not renew the first, so a is still the oldest when c needs
    // room.
    for (const char item : {'a', 'b', 'a', 'c'}) list.Add(item);
    EXPECT_TRUE(!list.Contains('a') && list.Contains('b') && list.Contains('c'));
}

TEST(CollectionsTest, Comparisons) {
    const struct {
        Numbers a, b;
        // containsAll asks whether each value of b occurs in a; containsEach also needs as many
        // copies, so {1, 2} fails it for {1, 1}. Two empty lists are equal in order, but not in
        // any order.
        bool containsAll, containsEach, equalInOrder, equalInAnyOrder;
    } cases[] = {
        {{1, 1, 2}, {1, 1}, true, true, false, false},
        {{1, 2}, {1, 1}, true, false, false, false},
        {{1, 2}, {2, 1}, true, true, false, true},
        {{1}, {}, true, true, false, false},
        {{}, {}, true, false, true, false},
        {{1}, {3}, false, false, false, false},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(&entry - cases);
        EXPECT_EQ(ContainsAll(entry.a, entry.b), entry.containsAll);
        EXPECT_EQ(ContainsAllWithoutRepetition(entry.a, entry.b), entry.containsEach);
        EXPECT_EQ(IsListsEqual(entry.a, entry.b, true), entry.equalInOrder);
        EXPECT_EQ(IsListsEqual(entry.a, entry.b, false), entry.equalInAnyOrder);
    }
}

TEST(CollectionsTest, ChangesAndTexts) {
    Numbers list{1, 2, 3, 2};
    EXPECT_TRUE(ContainsDuplicates(list));
    // The list goes from 1, 2, 3, 2 to 2, 1, 3, 2 as the first match moves. Extracting the first
    // value that is not 2 removes the 1, and 3 is refused as already there.
    MoveToFront(list, 2);
    EXPECT_EQ(ExtractFirstNot(list, 2), 1);
    EXPECT_FALSE(TryAdd(list, 3));
    Add(&list, 4);
    // The separator follows the last item too.
    EXPECT_EQ(ListToString(Add(list, 5), ", "), "0: 2, 1: 3, 2: 2, 3: 4, 4: 5, ");

    // For a key in several maps the later map wins, so 2 ends as c.
    const auto merged = Merge(std::vector<Names>{{{1, "a"}, {2, "b"}}, {{2, "c"}}});
    EXPECT_EQ(Utilities::ListToString(Utilities::Values(merged)), "a\nc\n");
    EXPECT_THAT(EnumExtensions::GetValues<CurrencyId>(),
                testing::Contains(EnumExtensions::GetRandomValue<CurrencyId>()));
}

}  // namespace
