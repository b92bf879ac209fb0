// The provider for the custom-event service, which takes every parameter as text.
#pragma once

#include "services/analytics/AnalyticsManager.h"

class ByteBrewAnalyticsManager : public AnalyticsManager {
public:
    ByteBrewAnalyticsManager() : AnalyticsManager("ByteBrew") {}

    void Initialize(Callback onInitialized) override;

private:
    class ByteBrewEvent;

    std::unique_ptr<ServiceEvent> CreateEvent(const std::string& name) const override;
};
