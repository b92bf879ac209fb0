// The settings of the analytics: for each event, its name at the services and the extra data that goes with it.
#pragma once

#include <vector>

#include "foundation/currency/Currency.h"
#include "services/analytics/AnalyticsEventId.h"

class AnalyticsConfig {
public:
    enum class EventProgressionType { Undefined, Start, Complete, Fail, Skip, Pause, Continue, Restart };
    enum class EventLevelType { Undefined, Regular, Tutorial, Boss };
};
