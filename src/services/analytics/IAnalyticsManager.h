// One operation per game event: what the mediator offers the game, and what each provider offers the mediator.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/Vocabulary.h"
#include "services/analytics/AnalyticsConfig.h"
#include "services/analytics/CrossAppAdsEventType.h"

class IAnalyticsManager {
public:
    using EventProgressionType = AnalyticsConfig::EventProgressionType;
    using EventLevelType = AnalyticsConfig::EventLevelType;

    /// A provider's event in the making. A later value under the same name replaces the earlier one.
    class IAnalyticsEvent {
    public:
        virtual void SetEventParameter(const std::string& name, bool value) = 0;
        virtual void SetEventParameter(const std::string& name, const std::string& value) = 0;
        virtual void SetEventParameter(const std::string& name, float value) = 0;
        virtual void SetEventParameter(const std::string& name, double value) = 0;
        virtual void SetEventParameter(const std::string& name, std::int32_t value) = 0;
        virtual void SetEventParameter(const std::string& name, std::int64_t value) = 0;
        /// A literal would be taken for a bool.
        void SetEventParameter(const std::string& name, const char* value) = delete;

        virtual ~IAnalyticsEvent() = default;
    };

    virtual ~IAnalyticsManager() = default;

    virtual bool IsReady() const = 0;
    virtual void Initialize(Callback onInitialized) = 0;

    virtual void SendProgressionEvent(EventProgressionType progressionType, EventLevelType levelType) = 0;
    /// Only while the maker's own ads have a current one.
    virtual void SendCrossAppAdEvent(CrossAppAdsEventType eventType) = 0;
    virtual void SendCandyUpgraded() = 0;
    virtual void SendThemeOpened() = 0;
    virtual void SendGhostBrimoOpened() = 0;
    virtual void SendFreeBrimo() = 0;
    virtual void SendRewardMultiplied() = 0;
    virtual void SendCellOpened() = 0;
    virtual void SendRowOpened() = 0;
    virtual void SendBrimoDoubled() = 0;
    virtual void SendBrimoUpgraded() = 0;
    virtual void SendShareTaskCompleted() = 0;
    virtual void SendBossKilled() = 0;
};
