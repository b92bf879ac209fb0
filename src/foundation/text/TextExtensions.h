// Amounts and names as the interface and analytics show them. Numbers take the device's decimal separator.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace TextExtensions {

/// Entry i is the suffix of an amount that was divided i times by 1000.
inline constexpr std::array<std::string_view, 7> BigNumberSuffixes{"", "K", "M", "B", "T", "P", "E"};

/// 9999, 10K, 12.3K, 1.5M.
std::string GetNumberWithAbbreviation(std::uint64_t amount);
/// A whole quotient is written as an int, so one beyond its range gives the int's limit.
std::string GetNumberWithAbbreviation(float amount);

/// The first three digits, cut and never rounded: 999, 1.99k, 12.3m. The last suffix is "t".
std::string GetTranslatedValueWithAbreviation(std::uint64_t value);

/// 2.3 and 3. A whole value is written as an int, so one beyond its range gives the int's limit.
std::string RoundToOneDigit(float value);

/// GemsAmount gives gems_amount.
std::string ToSnakeCase(std::string_view text);
/// Gives every opening colour tag this colour.
std::string ReplaceColorTagsWithColor(std::string_view text, engine::Color color);
/// All that Unicode counts as white space, from UTF-8 text.
std::string RemoveWhitespace(std::string_view text);

}  // namespace TextExtensions
