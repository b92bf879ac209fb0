// The provider for the service that takes typed parameters and starts asynchronously.
#pragma once

#include "services/analytics/AnalyticsManager.h"

class EngineAnalyticsManager : public AnalyticsManager {
public:
    EngineAnalyticsManager() : AnalyticsManager("The engine service") {}

    void Initialize(Callback onInitialized) override;

private:
    class AnalyticsEvent;

    std::unique_ptr<ServiceEvent> CreateEvent(const std::string& name) const override;
};
