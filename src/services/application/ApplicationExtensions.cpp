#include "services/application/ApplicationExtensions.h"

#include "platform/Device.h"

namespace ApplicationExtensions {

bool IsAppInstalled(const std::string& packageName) {
    return platform::Device().IsAppInstalled(packageName);
}

std::string GetAppNameFromPackageName(std::string_view packageName) {
    std::string name(packageName.substr(packageName.rfind('.') + 1));
    for (char& character : name) {
        if (character >= 'A' && character <= 'Z') character += 'a' - 'A';
    }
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
