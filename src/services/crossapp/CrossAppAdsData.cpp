/*
 * Finds or adds the counters of an app and maps them to the saved record.
 */
#include "services/crossapp/CrossAppAdsData.h"

#include <algorithm>
#include <vector>

void CrossAppAdDataPersistent::Describe(engine::Fields& fields) {
    fields("Id", Id);
    fields("SkipsCount", SkipsCount);
    fields("RevealsCount", RevealsCount);
    fields("RedirectsCount", RedirectsCount);
}

CrossAppAdDataPersistent& CrossAppAdsDataPersistent::GetData(const std::string& id) {
    const auto found = std::ranges::find(CrossAppsData, id, &CrossAppAdDataPersistent::Id);
    if (found != CrossAppsData.end()) return *found;
    // Adding at the end of a deque leaves references to its other records valid, which the ads
    // rely on.
    return CrossAppsData.emplace_back(CrossAppAdDataPersistent{.Id = id});
}

void CrossAppAdsDataPersistent::Describe(engine::Fields& fields) {
    std::vector<CrossAppAdDataPersistent> list(CrossAppsData.begin(), CrossAppsData.end());
    fields("CrossAppsData", list);
    // Only when reading: assigning replaces the records, and an ad's reference to its counters
    // would dangle after a mere save.
    if (fields.IsReading()) CrossAppsData.assign(list.begin(), list.end());
    fields("CrossAppAdsInterstitialDisplayCount", CrossAppAdsInterstitialDisplayCount);
}
