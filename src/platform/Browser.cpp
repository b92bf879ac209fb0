/*
 * Lets an address through to the platform's launcher only after checking its form, and logs a
 * refusal.
 */
#include "platform/Browser.h"

#include <algorithm>
#include <cctype>

#include "engine/Log.h"

namespace platform {

bool IsWebAddress(std::string_view address) {
    const auto startsWith = [&](std::string_view scheme) {
        return address.size() > scheme.size() && address[scheme.size()] != '/' &&
               std::ranges::equal(address.substr(0, scheme.size()), scheme,
                                  [](unsigned char a, char b) { return std::tolower(a) == b; });
    };
    // The parameter is unsigned because iscntrl is undefined for negative values, which bytes of
    // UTF-8 text can be as plain char.
    const auto isBlank = [](unsigned char c) { return c == ' ' || std::iscntrl(c); };
    return (startsWith("http://") || startsWith("https://")) && std::ranges::none_of(address, isBlank);
}

bool WebBrowser::Open(const std::string& address) {
    if (IsWebAddress(address)) return Launch(address);

    engine::Log::Warning("Not opening {:?}: it is not an http or https address", address);
    return false;
}

}  // namespace platform
