// Questions about other apps, package names and the network.
#pragma once

#include <string>
#include <string_view>

namespace ApplicationExtensions {

/// False also when the device cannot tell.
bool IsAppInstalled(const std::string& packageName);

/// What follows the last dot, in lower case: a.b.MyGame gives mygame.
std::string GetAppNameFromPackageName(std::string_view packageName);
/// tavrono-mygame
std::string CovertPackageNameToURLScheme(std::string_view packageName);
/// tavrono-mygame://
std::string CovertPackageNameToURLSchemeURL(std::string_view packageName);

/// Whether the device reaches some network, which says nothing of any one server.
bool HasInternetConnection();

inline bool HasNoInternetConnection() {
    return !HasInternetConnection();
}

}  // namespace ApplicationExtensions
