/*
 * Gives three analytics enums their text names and describes the event settings to engine::Fields,
 * for reading as well as for the other direction. The config presents its map as a flat list of
 * records, each record presents its blocks, and each level states its own requirements. On
 * reading, the list becomes the map again, keyed by event id, and is then checked for gaps.
 */
#include "services/analytics/AnalyticsConfig.h"

#include <algorithm>

engine::EnumNames<AnalyticsConfig::EventProgressionType> NamesOf(AnalyticsConfig::EventProgressionType) {
    using enum AnalyticsConfig::EventProgressionType;
    return {{Undefined, "Undefined"}, {Start, "Start"}, {Complete, "Complete"}, {Fail, "Fail"},
            {Skip, "Skip"},           {Pause, "Pause"}, {Continue, "Continue"}, {Restart, "Restart"}};
}

engine::EnumNames<AnalyticsConfig::EventLevelType> NamesOf(AnalyticsConfig::EventLevelType) {
    using enum AnalyticsConfig::EventLevelType;
    return {{Undefined, "Undefined"}, {Regular, "Regular"}, {Tutorial, "Tutorial"}, {Boss, "Boss"}};
}

engine::EnumNames<AnalyticsConfig::EventAdditionalDataBlockCategory> NamesOf(
    AnalyticsConfig::EventAdditionalDataBlockCategory) {
    using enum AnalyticsConfig::EventAdditionalDataBlockCategory;
    return {{Progression, "Progression"}, {Currency, "Currency"}, {TimeFromStart, "TimeFromStart"}, {ABTest, "ABTest"}};
}

void AnalyticsEventConfig::EventAdditionalDataBlock::Describe(engine::Fields& fields) {
    fields("Category", Category);
    fields("CurrentLevel", CurrentLevel);
    fields("CurrencyIds", CurrencyIds);
    // AnalyticsManager::SetAdditionalData throws for this category, so it is ruled out here rather
    // than at the first send.
    fields.Require(Category != EventAdditionalDataBlockCategory::ABTest, "Category", "cannot be ABTest yet");
    // GetCurrency gives null for Experience, and sending its balance would throw.
    fields.Require(std::ranges::count(CurrencyIds, CurrencyId::Experience) == 0, "CurrencyIds",
                   "cannot hold Experience, which has no balance");
}

void AnalyticsEventConfig::Describe(engine::Fields& fields) {
    fields("Id", Id);
    fields("Name", Name);
    fields("AdditionalData", AdditionalData);
    fields.Require(!Name.empty(), "Name", "must not be empty");
}

void AnalyticsConfig::Describe(engine::Fields& fields) {
    std::vector<AnalyticsEventConfig> records;
    for (const auto& [id, record] : configs) records.push_back(record);
    fields("configs", records);
    if (!fields.IsReading()) return;

    configs.clear();
    // Of two records with the same Id, the later in the list stays.
    for (const auto& record : records) configs[record.Id] = record;
    for (const auto& [id, name] : NamesOf(AnalyticsEventId{})) {
        // None stands for no event and needs no record; RecordOf looks up the others with at().
        fields.Require(id == AnalyticsEventId::None || Contains(id), "configs",
                       "has no record for " + std::string(name));
    }
}
