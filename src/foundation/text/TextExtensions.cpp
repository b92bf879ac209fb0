/*
 * Turns amounts into short texts for display and rewrites names and tagged texts. The number
 * functions split a value into a whole part and its decimals, which WithDecimals joins with the
 * device's separator after dropping trailing zeros. RoundToOneDigit joins the two itself and so
 * keeps a tenth of 0.
 */
#include "foundation/text/TextExtensions.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "foundation/drawing/ColorExtensions.h"
#include "foundation/math/Saturate.h"
#include "platform/Device.h"

namespace TextExtensions {
namespace {

constexpr int SmallestAbbreviated = 10'000;

/// Without trailing zeros, and without the separator when no decimal is left.
std::string WithDecimals(std::string_view whole, std::string_view decimals) {
    // For decimals that are all zeros the search gives npos, and adding 1 wraps it to 0, which
    // leaves nothing. "50" becomes "5".
    decimals = decimals.substr(0, decimals.find_last_not_of('0') + 1);
    if (decimals.empty()) return std::string(whole);
    return fmt::format("{}{}{}", whole, platform::CurrentLocale().decimalSeparator, decimals);
}

/// The whole part and the tenth of a finite number; halves go away from zero.
template <std::floating_point Real>
std::pair<std::string, std::string> RoundedToTenths(Real value) {
    // Two digits at the least, so that a whole part is left once the last digit is split off: 0.5
    // gives "05", then "0" and "5".
    const auto digits = fmt::format("{:02.0f}", std::round(std::abs(value) * 10));
    // The digits come from the absolute value, so the sign is put back here. A value such as -0.04
    // rounds to "00" and gets no minus.
    const auto sign = value < 0 && digits != "00" ? "-" : "";
    return {sign + digits.substr(0, digits.size() - 1), digits.substr(digits.size() - 1)};
}

/// Adding zero drops the sign of a negative zero.
std::string RoundedToWhole(float value) {
    return fmt::format("{:.0f}", std::round(value) + 0.0f);
}

/// A whole quotient is written as a `Whole`; one too large for it gives its largest value.
template <std::integral Whole, std::floating_point Real>
std::string Abbreviated(Real amount) {
    std::size_t suffix = 0;
    // Stops at the last suffix even if the amount is still 1000 or more, which keeps the index
    // inside the array. 12345 is divided once and gives 12.345 with "K".
    for (; amount >= 1000 && suffix + 1 < BigNumberSuffixes.size(); ++suffix) amount /= 1000;
    if (amount == std::trunc(amount)) return std::to_string(Saturate<Whole>(amount)).append(BigNumberSuffixes[suffix]);

    const auto [whole, tenth] = RoundedToTenths(amount);
    return WithDecimals(whole, tenth).append(BigNumberSuffixes[suffix]);
}

/// The bytes of the white space that `text` begins with, or 0.
std::size_t LeadingWhitespace(std::string_view text) {
    static constexpr std::string_view Spaces[] = {" ",      "\t",     "\n",     "\v",     "\f",     "\r",     "\u0085",
                                                  "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004",
                                                  "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200A", "\u2028",
                                                  "\u2029", "\u202F", "\u205F", "\u3000"};
    // The entries are whole UTF-8 sequences and none begins another, so their order does not
    // matter. The size found is in bytes, such as 3 for U+3000.
    const auto space = std::ranges::find_if(Spaces, [text](auto candidate) { return text.starts_with(candidate); });
    return space == std::end(Spaces) ? 0 : space->size();
}

}  // namespace

std::string GetNumberWithAbbreviation(std::uint64_t amount) {
    return amount < SmallestAbbreviated ? std::to_string(amount)
                                        : Abbreviated<std::uint64_t>(static_cast<double>(amount));
}

std::string GetNumberWithAbbreviation(float amount) {
    // Has to come first, as NaN fails every comparison below and would end up in Abbreviated.
    if (std::isnan(amount)) return "0";
    // Negative amounts take the first branch whatever their size, so -25000 is written in full.
    // The min replaces infinity, which no division would make smaller.
    return amount < SmallestAbbreviated
               ? RoundedToWhole(amount)
               : Abbreviated<std::int32_t>(std::min(amount, std::numeric_limits<float>::max()));
}

std::string GetTranslatedValueWithAbreviation(std::uint64_t value) {
    static constexpr std::array<std::string_view, 5> Suffixes{"", "k", "m", "b", "t"};
    constexpr std::size_t ShownDigits = 3;

    const auto digits = std::to_string(value);
    const auto thousands = std::min((digits.size() - 1) / 3, Suffixes.size() - 1);
    // 12345678 has eight digits, so thousands is 2, the whole part is "12", one decimal "3" is
    // left to show, and the result is 12.3m.
    const auto whole = digits.substr(0, digits.size() - 3 * thousands);
    // The inner min keeps the unsigned subtraction from wrapping once the whole part has more than
    // three digits, which happens from 10^15 on because the suffixes end at "t".
    const auto decimals = digits.substr(whole.size(), ShownDigits - std::min(whole.size(), ShownDigits));
    return WithDecimals(whole, decimals).append(Suffixes[thousands]);
}

std::string RoundToOneDigit(float value) {
    if (std::isnan(value)) return "0";
    if (value == std::trunc(value)) return std::to_string(Saturate<std::int32_t>(value));
    // 2.96 is not whole but rounds up to "3" and "0", so it is written as 3.0 while 3 itself stays
    // 3.
    const auto [whole, tenth] = RoundedToTenths(value);
    return whole + platform::CurrentLocale().decimalSeparator + tenth;
}

std::string ToSnakeCase(std::string_view text) {
    std::string snake;
    for (const char character : text) {
        const bool isCapital = character >= 'A' && character <= 'Z';
        // Each capital after the first character starts a new word, so "ID" gives "i_d".
        if (isCapital && !snake.empty()) snake += '_';
        snake += isCapital ? static_cast<char>(character - 'A' + 'a') : character;
    }
    return snake;
}

std::string ReplaceColorTagsWithColor(std::string_view text, engine::Color color) {
    constexpr std::string_view Opening = "<color";
    const auto tag = fmt::format("<color={}>", ColorExtensions::ToHex(color));

    std::string result(text);
    // Searching on from one character past the last hit keeps the tag just written from being
    // found again. An opening without a closing bracket ends the loop and stays as it is.
    for (auto start = result.find(Opening); start != result.npos; start = result.find(Opening, start + 1)) {
        const auto end = result.find('>', start);
        if (end == result.npos) break;
        if (result[start + Opening.size()] != '#') result.replace(start, end + 1 - start, tag);
    }
    return result;
}

std::string RemoveWhitespace(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const auto space = LeadingWhitespace(text);
        if (space == 0) result += text.front();
        // At least one byte goes each time, or the loop would not end. Longer characters are
        // copied byte by byte, which cannot split them wrongly, as no entry of Spaces starts with
        // a UTF-8 continuation byte.
        text.remove_prefix(std::max<std::size_t>(space, 1));
    }
    return result;
}

}  // namespace TextExtensions
