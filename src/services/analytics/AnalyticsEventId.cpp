/*
 * Pairs each event id with its text name. AnalyticsConfig::Describe also walks this table to
 * require a record for each event except None, so an id left out here would escape that check.
 */
#include "services/analytics/AnalyticsEventId.h"

engine::EnumNames<AnalyticsEventId> NamesOf(AnalyticsEventId) {
    using enum AnalyticsEventId;
    return {{None, "None"},
            {LevelProgression, "LevelProgression"},
            {CrossAppAdEvent, "CrossAppAdEvent"},
            {CandyUpgraded, "CandyUpgraded"},
            {ThemeOpened, "ThemeOpened"},
            {GhostBrimoOpened, "GhostBrimoOpened"},
            {FreeBrimo, "FreeBrimo"},
            {RewardMultiplied, "RewardMultiplied"},
            {CellOpened, "CellOpened"},
            {RowOpened, "RowOpened"},
            {BrimoDoubled, "BrimoDoubled"},
            {BrimoUpgraded, "BrimoUpgraded"},
            {ShareTaskCompleted, "ShareTaskCompleted"},
            {BossKilled, "BossKilled"}};
}
