/*
 * Finds the record of a notification kind, draws its texts at random and works out when it is due.
 */
#include "screens/notifications/NotificationsConfig.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "foundation/time/DateTime.h"

const std::string& NotificationsConfig::NotificationConfig::Title() const {
    // Needs a list that is not empty; HasTexts tells whether both are.
    return engine::Random::Pick(titles);
}

const std::string& NotificationsConfig::NotificationConfig::Description() const {
    return engine::Random::Pick(descriptions);
}

platform::LocalTime NotificationsConfig::NotificationConfig::GetSchedule() const {
    // Counts from midnight, so the hour of the call does not matter: with delays of 1 and 20, it
    // is tomorrow at 20:00.
    return (DateTime::Now().Date() + std::chrono::days(DaysDelay) + std::chrono::hours(HoursDelay)).ToLocal();
}

void NotificationsConfig::NotificationConfig::Describe(engine::Fields& fields) {
    fields("Id", Id);
    fields("titles", titles);
    fields("descriptions", descriptions);
    fields("DaysDelay", DaysDelay);
    fields("HoursDelay", HoursDelay);
}

const NotificationsConfig::NotificationConfig* NotificationsConfig::GetConfig(NotificationId id) const {
    // With duplicate ids the first record wins. The pointer returned leads into Configs, so
    // changing that list can invalidate it.
    const auto found = std::ranges::find(Configs, id, &NotificationConfig::Id);
    return found == Configs.end() ? nullptr : &*found;
}

void NotificationsConfig::Describe(engine::Fields& fields) {
    fields("AreNotificationsEnabled", AreNotificationsEnabled);
    fields("Configs", Configs);
}
