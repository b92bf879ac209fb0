// The stand-in for local notifications. Like a phone, it keeps the permission and the schedule between runs.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/scene/Event.h"
#include "platform/Notifications.h"

namespace engine {
class Fields;
}

namespace platform {

class CallbackQueue;
class SystemDialogs;
struct NotificationSettings;

struct ScheduledNotification : Notification {
    /// Local time, in seconds since 1970.
    std::int64_t dueSecond = 0;

    void Describe(engine::Fields& fields);
};

class LocalNotifications : public NotificationService {
public:
    LocalNotifications(const NotificationSettings& settings, const std::filesystem::path& dataFolder,
                       CallbackQueue& queue, SystemDialogs& dialogs);

    void Initialize(const NotificationChannel& newChannel) override { channel = newChannel; }
    Pending<Permission> RequestPermission() override;
    void OpenSettings() override;
    void Schedule(const Notification& notification, LocalTime time) override;
    void Cancel(int id) override;

    /// Delivers one notification that is due.
    void Update();

    const std::optional<NotificationChannel>& Channel() const { return channel; }
    const std::vector<ScheduledNotification>& Scheduled() const { return state.scheduled; }

    engine::Event<const Notification&> OnDelivered;

private:
    struct State {
        /// None until the player has been asked.
        std::optional<bool> isAllowed;
        std::vector<ScheduledNotification> scheduled;

        void Describe(engine::Fields& fields);
    };

    std::optional<Permission> KnownPermission() const;
    void Ask(const std::string& title, const Pending<Permission>& request);
    void Load();
    void Save() const;

    const NotificationSettings& settings;
    std::filesystem::path file;
    CallbackQueue& queue;
    SystemDialogs& dialogs;
    std::optional<NotificationChannel> channel;
    State state;
};

}  // namespace platform
