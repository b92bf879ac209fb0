/*
 * Finds numbered placeholders in format texts and wraps log lines in a colour tag, without keeping
 * any state.
 */
#include "foundation/text/StringExtensions.h"

#include <fmt/format.h>

#include "foundation/drawing/ColorExtensions.h"

namespace StringExtensions {

bool HasPlaceholder(std::string_view text) {
    // Braces without a number are passed over, so "{a} {12}" still matches at its second brace.
    for (auto brace = text.find('{'); brace != text.npos; brace = text.find('{', brace + 1)) {
        const auto end = text.find_first_not_of("0123456789", brace + 1);
        if (end != text.npos && end > brace + 1 && text[end] == '}') return true;
    }
    return false;
}

std::string AddLogColor(std::string_view text, engine::Color color) {
    if (ColorExtensions::IsUnset(color)) color = engine::colors::Grey;
    return fmt::format("<color={}>{}</color>", ColorExtensions::ToHex(color), text);
}

}  // namespace StringExtensions
