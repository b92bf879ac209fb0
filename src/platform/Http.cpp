/*
 * Looks a header up by comparing names letter by letter without regard to case.
 */
#include "platform/Http.h"

#include <algorithm>
#include <cctype>

namespace platform {

std::optional<std::string> WebRequest::Header(std::string_view name) const {
    const auto isSameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    // value() throws while the request is still under way, so callers must wait for IsDone().
    for (const auto& [key, value] : response->value().headers) {
        if (std::ranges::equal(key, name, isSameLetter)) return value;
    }
    return std::nullopt;
}

}  // namespace platform
