// The settings of the analytics: for each event, its name at the services and the extra data that goes with it.
#pragma once

#include <string>
#include <vector>

#include "foundation/collections/ConfigsContainerDictionary.h"
#include "foundation/currency/Currency.h"
#include "services/analytics/AnalyticsEventId.h"

/// AnalyticsConfig offers it under the same name, but cannot declare what its own base is made of.
struct AnalyticsEventConfig {
    enum class EventAdditionalDataBlockCategory { Progression, Currency, TimeFromStart, ABTest };

    struct EventAdditionalDataBlock {
        EventAdditionalDataBlockCategory Category = EventAdditionalDataBlockCategory::Progression;
        /// For Progression.
        bool CurrentLevel = false;
        /// For Currency.
        std::vector<CurrencyId> CurrencyIds;

        void Describe(engine::Fields& fields);
    };

    AnalyticsEventId Id = AnalyticsEventId::None;
    std::string Name;
    std::vector<EventAdditionalDataBlock> AdditionalData;

    void Describe(engine::Fields& fields);
};

class AnalyticsConfig : public ConfigsContainerDictionary<AnalyticsEventConfig, AnalyticsEventId> {
public:
    using AnalyticsEventConfig = ::AnalyticsEventConfig;
    using EventAdditionalDataBlockCategory = AnalyticsEventConfig::EventAdditionalDataBlockCategory;

    enum class EventProgressionType { Undefined, Start, Complete, Fail, Skip, Pause, Continue, Restart };
    enum class EventLevelType { Undefined, Regular, Tutorial, Boss };

    // The services know these too, but no event of the game has them.
    enum class EventAdAction { Undefined, Clicked, Show, FailedShow, RewardReceived, Request, Loaded };
    enum class EventAdType { Undefined, Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner, AppOpen };
    enum class EventMissionProgressionType { Start, StepComplete, Complete };

    /// A list of records, of which every event must have one.
    void Describe(engine::Fields& fields);
};

engine::EnumNames<AnalyticsConfig::EventProgressionType> NamesOf(AnalyticsConfig::EventProgressionType);
engine::EnumNames<AnalyticsConfig::EventLevelType> NamesOf(AnalyticsConfig::EventLevelType);
engine::EnumNames<AnalyticsConfig::EventAdditionalDataBlockCategory> NamesOf(
    AnalyticsConfig::EventAdditionalDataBlockCategory);
