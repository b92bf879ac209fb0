/*
 * Checks number, name, tag and colour formatting, mostly through tables of inputs and expected
 * text. Most cases call the helpers directly; the test of the decimal separator needs a started
 * game, whose device supplies the culture.
 */
#include "foundation/Utilities.h"
#include "foundation/drawing/ColorExtensions.h"
#include "foundation/text/StringExtensions.h"
#include "platform/local/StandIns.h"
#include "services/application/ApplicationExtensions.h"
#include "support/GameTest.h"

namespace {

using namespace TextExtensions;

TEST(TextTest, AmountsAreRoundedAndIdlePricesAreCut) {
    // Amounts stay in plain digits up to 10,000 and are then rounded to a tenth: 12,350 gives
    // 12.4K. The unit is chosen before the rounding, hence 1000K. Idle prices shorten from 1000
    // and cut after three digits, giving 12.3k; past their last unit, t, the number just grows.
    const struct {
        std::uint64_t value;
        std::string amount, idlePrice;
    } cases[] = {
        {0, "0", "0"},
        {999, "999", "999"},
        {1000, "1000", "1k"},
        {1150, "1150", "1.15k"},
        {9999, "9999", "9.99k"},
        {10'001, "10K", "10k"},
        {12'350, "12.4K", "12.3k"},
        {100'000, "100K", "100k"},
        {999'999, "1000K", "999k"},
        {1'050'000, "1.1M", "1.05m"},
        {2'500'000'000, "2.5B", "2.5b"},
        {std::numeric_limits<std::uint64_t>::max(), "18.4E", "18446744t"},
    };
    for (const auto& [value, amount, idlePrice] : cases) {
        EXPECT_EQ(GetNumberWithAbbreviation(value), amount);
        EXPECT_EQ(Utilities::GetTranslatedValueWithAbreviation(value), idlePrice);
    }
}

TEST(TextTest, RealNumbers) {
    // Large negative amounts are not shortened, and a value that rounds to zero loses its minus
    // sign. Infinity is held at the largest 32-bit integer.
    const std::pair<float, std::string> amounts[] = {
        {9999.6f, "10000"}, {-50000, "-50000"},       {-0.2f, "0"}, {2.5f, "3"}, {25000, "25K"},
        {NAN, "0"},         {INFINITY, "2147483647E"}};
    for (const auto& [value, text] : amounts) EXPECT_EQ(GetNumberWithAbbreviation(value), text);

    // Only a value that is whole beforehand drops its decimal: 3 gives "3", but 2.97 rounds to
    // "3.0".
    const std::pair<float, std::string> tenths[] = {
        {2.34f, "2.3"}, {3, "3"}, {2.97f, "3.0"}, {-0.26f, "-0.3"}, {5e9f, "2147483647"}, {-INFINITY, "-2147483648"}};
    for (const auto& [value, text] : tenths) EXPECT_EQ(RoundToOneDigit(value), text);
}

using LocaleTest = GameTest;

TEST_F(LocaleTest, TheDevicesCultureGivesTheDecimalSeparator) {
    Start();
    // Set after the start, so the helpers must pick up a separator that changes while the game
    // runs.
    Game().GetStandIns().device.locale.decimalSeparator = ",";
    EXPECT_EQ(GetNumberWithAbbreviation(12345.0f), "12,3K");
    EXPECT_EQ(GetTranslatedValueWithAbreviation(1234), "1,23k");
    EXPECT_EQ(RoundToOneDigit(2.34f), "2,3");
}

TEST(TextTest, Names) {
    EXPECT_EQ(ToSnakeCase("GemsAmount"), "gems_amount");
    // A capital letter starts a new word even directly after another capital.
    EXPECT_EQ(ToSnakeCase("UIWindow"), "u_i_window");
    EXPECT_EQ(RemoveWhitespace(" a\tb\u00A0\u00E9\u3000\n"), "ab\u00E9");
    EXPECT_EQ(ApplicationExtensions::CovertPackageNameToURLSchemeURL("a.b.MyGame"), "tavrono-mygame://");
    EXPECT_EQ(ApplicationExtensions::GetAppNameFromPackageName("Plain"), "plain");
}

TEST(TextTest, TagsAndPlaceholders) {
    // The colour's channels are held to 0 to 1 and its alpha is ignored: 2, 0.5 and -1 become FF,
    // 80 and 00. A tag without "=" or without its end stays as it was.
    EXPECT_EQ(ReplaceColorTagsWithColor("<color=red>a</color><color=#123456><color#x><color", {2, 0.5f, -1, 0.3f}),
              "<color=#FF8000>a</color><color=#FF8000><color#x><color");
    EXPECT_EQ(StringExtensions::AddLogColor("a"), "<color=#808080>a</color>");
    EXPECT_EQ(StringExtensions::AddLogColor("a", {1, 1, 1, 0}), "<color=#FFFFFF>a</color>");
    // Only digits directly between braces count, so "{12}" is found even after an extra brace.
    EXPECT_TRUE(StringExtensions::HasPlaceholder("{a} {{12}"));
    EXPECT_FALSE(StringExtensions::HasPlaceholder("{} {a} { 1 } {2"));
}

TEST(TextTest, BrightnessKeepsTheHue) {
    using namespace ColorExtensions;
    // The result may exceed 1, and alpha becomes 1.
    EXPECT_TRUE(AreColorsMatch(MultiplyBrightnessValue({0.8f, 0.4f, 0, 0.2f}, 2), {1.6f, 0.8f, 0, 1}, 1e-5f));
    EXPECT_EQ(ToHex(SaturateToMaxValue({0.5f, 0.25f, 0, 1})), "#FF8000");
    // Black has no hue to keep and becomes white.
    EXPECT_EQ(ToHex(SaturateToMaxValue(engine::colors::Black)), "#FFFFFF");
}

}  // namespace
