/*
 * Asks the device about apps and the network, and builds a URL scheme from a package name in
 * steps, each function adding to the result of the one before.
 */
#include "services/application/ApplicationExtensions.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "platform/Device.h"

namespace ApplicationExtensions {

bool IsAppInstalled(const std::string& packageName) {
    return platform::Device().IsAppInstalled(packageName);
}

std::string GetAppNameFromPackageName(std::string_view packageName) {
    // Without a dot, npos + 1 wraps to 0 and the whole name is kept; a trailing dot gives an empty
    // name.
    const auto last = packageName.substr(packageName.rfind('.') + 1);
    // The full lower case of every script, the same in every locale.
    std::string name;
    icu::UnicodeString::fromUTF8(icu::StringPiece(last.data(), static_cast<std::int32_t>(last.size())))
        .toLower(icu::Locale::getRoot())
        .toUTF8String(name);
    return name;
}

std::string CovertPackageNameToURLScheme(std::string_view packageName) {
    return "tavrono-" + GetAppNameFromPackageName(packageName);
}

std::string CovertPackageNameToURLSchemeURL(std::string_view packageName) {
    return CovertPackageNameToURLScheme(packageName) + "://";
}

bool HasInternetConnection() {
    return platform::Device().IsNetworkReachable();
}

}  // namespace ApplicationExtensions
