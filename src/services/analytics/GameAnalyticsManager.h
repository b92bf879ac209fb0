// The provider for the service with progression events of its own, and one design event per parameter for the rest.
#pragma once

#include "services/analytics/AnalyticsManager.h"

class GameAnalyticsManager : public AnalyticsManager {
public:
    GameAnalyticsManager() : AnalyticsManager("GA") {}

    void Initialize(Callback onInitialized) override;
    /// Starts the service; on an iPhone, once the player has answered the tracking request in whatever way.
    void OnInitialized();

    /// Goes out whether the provider is ready or not, and without extra data.
    void SendProgressionEvent(EventProgressionType progressionType, EventLevelType levelType) override;

private:
    class GAEvent;

    std::unique_ptr<ServiceEvent> CreateEvent(const std::string& name) const override;

    Callback onInitializeAction;
};
