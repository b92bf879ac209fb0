// The device's local notifications, and the permission that they need.
#pragma once

#include <string>

#include "platform/Clock.h"
#include "platform/Pending.h"

namespace platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct Notification {
    int id = 0;
    std::string title;
    std::string text;
};

enum class Permission { Granted, Denied };

class NotificationService {
public:
    virtual ~NotificationService() = default;

    virtual void Initialize(const NotificationChannel& channel) = 0;
    [[nodiscard]] virtual Pending<Permission> RequestPermission() = 0;
    /// The system's notification settings for this app.
    virtual void OpenSettings() = 0;
    /// Shows it once; a time that has passed is due at once.
    virtual void Schedule(const Notification& notification, LocalTime time) = 0;
    virtual void Cancel(int id) = 0;
};

NotificationService& Notifications();

}  // namespace platform
