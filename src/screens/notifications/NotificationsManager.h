// Keeps the player's answer about notifications, asks the system for the permission, and schedules reminders.
#pragma once

#include "screens/notifications/NotificationsConfig.h"

/// Saved by number.
enum class NotificationStatus { Undecided, Granted, Denied };

class INotificationsManager {
public:
    Event<> OnReady;
    /// After every request that the system has answered.
    Event<> OnNotificationStatusChanged;

    virtual bool IsReady() const = 0;
    /// None while the feature is disabled.
    virtual Ref<NotificationPopup> Popup() const = 0;
    virtual NotificationStatus CurrentNotificationStatus() const = 0;
    virtual void SetCurrentNotificationStatus(NotificationStatus newStatus) = 0;

    virtual void Initialize(Callback onInitialized) = 0;
    /// Does nothing once granted. Once denied, it opens the system's settings instead.
    virtual void RequestNotificationPermission(Callback onPermissionGranted) = 0;
    /// Replaces the earlier notification of that kind.
    virtual void ScheduleNotification(NotificationId notificationId) = 0;

protected:
    ~INotificationsManager() = default;
};

class NotificationsManager : public Component, public INotificationsManager {
public:
    using NotificationStatus = ::NotificationStatus;

    static inline Ref<NotificationsManager> Instance;

    NotificationsConfig config;

    bool IsReady() const override { return isReady; }
    Ref<NotificationPopup> Popup() const override { return popup; }
    NotificationStatus CurrentNotificationStatus() const override { return status; }
    void SetCurrentNotificationStatus(NotificationStatus newStatus) override { status = newStatus; }
    bool IsNotificationGranted() const {
        return config.AreNotificationsEnabled && status == NotificationStatus::Granted;
    }

    void Initialize(Callback onInitialized) override;
    void RequestNotificationPermission(Callback onPermissionGranted) override;
    void ScheduleNotification(NotificationId notificationId) override;

    void Load();
    void Save() const;

private:
    void OnWake() override { Initialize({}); }
    void OnFocusChanged(bool hasFocus) override;
    void OnQuit() override { Save(); }

    engine::Routine Request(Callback onPermissionGranted);

    Ref<NotificationPopup> popup;
    engine::RoutineHandle request;
    NotificationStatus status = NotificationStatus::Undecided;
    bool isReady = false;
};
