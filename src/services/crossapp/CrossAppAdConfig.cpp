/*
 * Builds the names derived from an app's package name and maps the record's fields to their keys
 * in the list. An empty media file name tells CrossAppAd to fetch nothing.
 */
#include "services/crossapp/CrossAppAdConfig.h"

#include "services/application/ApplicationExtensions.h"

std::string CrossAppAdConfig::IosUrlScheme() const {
    return ApplicationExtensions::CovertPackageNameToURLSchemeURL(packageName);
}

std::string CrossAppAdConfig::MediaFileName(std::string_view ending) const {
    // The search set below is given its length, 3, because a plain literal would end at its null
    // character and let that one through.
    const auto name = ApplicationExtensions::GetAppNameFromPackageName(packageName);
    // The name comes from a server, and must not lead out of the data folder.
    if (name.empty() || name.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos) return "";
    return name + std::string(ending);
}

void CrossAppAdConfig::Describe(engine::Fields& fields) {
    // These strings are the keys of the downloaded list, so renaming one loses its value.
    fields("areCrossAppAdsEnabled", areCrossAppAdsEnabled);
    fields("showCrossAdEachNthInterstitial", showCrossAdEachNthInterstitial);
    fields("title", title);
    fields("description", description);
    fields("packageName", packageName);
    fields("iconURL", iconURL);
    fields("videoURL", videoURL);
    fields("googlePlayURL", googlePlayURL);
    fields("appStoreURL", appStoreURL);
}
