// The settings of local notifications: the texts and the time of each kind.
#pragma once

#include <vector>

#include "engine/data/Fields.h"
#include "foundation/Vocabulary.h"
#include "platform/Notifications.h"

class NotificationPopup;

/// Also the notification's identifier on the device.
enum class NotificationId { None, DailyReward };

inline engine::EnumNames<NotificationId> NamesOf(NotificationId) {
    return {{NotificationId::None, "None"}, {NotificationId::DailyReward, "DailyReward"}};
}

struct NotificationsConfig {
    struct NotificationConfig {
        NotificationId Id = NotificationId::None;
        std::vector<std::string> titles;
        std::vector<std::string> descriptions;
        /// Both count from the start of the current local day.
        int DaysDelay = 1;
        int HoursDelay = 20;

        bool HasTexts() const { return !titles.empty() && !descriptions.empty(); }
        /// Each is drawn anew at every call.
        const std::string& Title() const;
        const std::string& Description() const;
        int NotificationCenterId() const { return static_cast<int>(Id); }

        platform::Notification GetNotification() const { return {NotificationCenterId(), Title(), Description()}; }
        platform::LocalTime GetSchedule() const;
        void Describe(engine::Fields& fields);
    };

    bool AreNotificationsEnabled = true;
    Prefab<NotificationPopup> PopupPrefab;
    std::vector<NotificationConfig> Configs;

    /// Null for a kind without a record.
    const NotificationConfig* GetConfig(NotificationId id) const;
    void Describe(engine::Fields& fields);
};
