/*
 * Creates and starts the three providers, and forwards the two events that carry arguments.
 */
#include "services/analytics/AnalyticsMediator.h"

#include <algorithm>

#include "services/analytics/ByteBrewAnalyticsManager.h"
#include "services/analytics/EngineAnalyticsManager.h"
#include "services/analytics/GameAnalyticsManager.h"

void AnalyticsMediator::Initialize(Callback onInitialized) {
    // Set first, because providers read the config through Instance when they send.
    Instance = *this;
    analyticsManagers.clear();
    analyticsManagers.push_back(std::make_unique<EngineAnalyticsManager>());
    analyticsManagers.push_back(std::make_unique<ByteBrewAnalyticsManager>());
    analyticsManagers.push_back(std::make_unique<GameAnalyticsManager>());

    const auto onProviderReady = [this, onInitialized = std::move(onInitialized)] {
        // Each provider calls this when it becomes ready; with one or two of three ready it
        // returns here.
        if (!std::ranges::all_of(analyticsManagers, &IAnalyticsManager::IsReady)) return;
        isReady = true;
        if (onInitialized) onInitialized();
    };
    // Starts after the list is complete: ByteBrew is ready at once, and a partial list could pass
    // the check too early.
    for (const auto& provider : analyticsManagers) provider->Initialize(onProviderReady);
}

void AnalyticsMediator::SendProgressionEvent(EventProgressionType progressionType, EventLevelType levelType) {
    Forward(&IAnalyticsManager::SendProgressionEvent, progressionType, levelType);
}

void AnalyticsMediator::SendCrossAppAdEvent(CrossAppAdsEventType eventType) {
    Forward(&IAnalyticsManager::SendCrossAppAdEvent, eventType);
}
