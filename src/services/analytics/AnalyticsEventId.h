// The events that the game reports.
#pragma once

#include <cstdint>

#include "engine/data/Fields.h"

// A new AnalyticsEventConfig starts with None, which needs no record in the config; each of the
// other ids does need one.
enum class AnalyticsEventId : std::int32_t {
    None = 0,
    LevelProgression = 1,
    CrossAppAdEvent = 2,
    CandyUpgraded = 3,
    ThemeOpened = 4,
    GhostBrimoOpened = 5,
    FreeBrimo = 6,
    RewardMultiplied = 7,
    CellOpened = 8,
    RowOpened = 9,
    BrimoDoubled = 10,
    BrimoUpgraded = 11,
    ShareTaskCompleted = 12,
    BossKilled = 13,
};

engine::EnumNames<AnalyticsEventId> NamesOf(AnalyticsEventId);
