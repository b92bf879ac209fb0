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
    /// Writes what has changed since the last frame.
    ~LocalNotifications() override;

    void Initialize(const NotificationChannel& newChannel) override { channel = newChannel; }
    Pending<Permission> RequestPermission() override;
    void OpenSettings() override;
    void Schedule(const Notification& notification, LocalTime time) override;
    void Cancel(int id) override;

    /// Delivers the notifications that are due, all at once like a phone that wakes, and only the latest of those
    /// that share an identifier. Then writes the file, when what it holds has changed.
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
    /// The file is written at the end of the frame.
    void Save() { isChanged = true; }
    void WriteIfChanged();

    const NotificationSettings& settings;
    std::filesystem::path file;
    CallbackQueue& queue;
    SystemDialogs& dialogs;
    std::optional<NotificationChannel> channel;
    State state;
    bool isChanged = false;
    /// What the file holds.
    std::string written;
};

}  // namespace platform
