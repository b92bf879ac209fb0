/*
 * Loads the saved answer, runs the permission request as a routine across frames, and schedules
 * notifications once they are granted. The status field links these: requests change it,
 * scheduling checks it, and it is saved on losing focus and on quitting.
 */
#include "screens/notifications/NotificationsManager.h"

#include "platform/Device.h"
#include "platform/Store.h"
#include "screens/notifications/NotificationPopup.h"
#include "ui/windows/UI.h"

namespace {

// Changing this key would lose the answers already saved.
constexpr auto StatusKey = "Notifications.Status";

}  // namespace

void NotificationsManager::Initialize(Callback onInitialized) {
    Instance = *this;
    if (config.AreNotificationsEnabled) {
        Load();
        platform::Notifications().Initialize({"default", "Notifications", std::string(platform::ProductName)});
        popup = config.PopupPrefab.Instantiate(UI::Instance->Content());
    }
    // Set before the callback and the event, so that their listeners already find the manager
    // ready.
    isReady = true;
    if (onInitialized) onInitialized();
    OnReady.Raise();
}

void NotificationsManager::RequestNotificationPermission(Callback onPermissionGranted) {
    if (!config.AreNotificationsEnabled || status == NotificationStatus::Granted) return;

    // Only one request waits at a time; the action given to a stopped one is dropped.
    request.Stop();
    request = StartRoutine(Request(std::move(onPermissionGranted)));
}

engine::Routine NotificationsManager::Request(Callback onPermissionGranted) {
    // This path leaves the status as it is, raises no event and does not run the action.
    if (status == NotificationStatus::Denied) {
        platform::Notifications().OpenSettings();
        co_return;
    }

    const auto answer = platform::Notifications().RequestPermission();
    while (!answer.IsDone()) co_await engine::NextFrame();

    const bool isGranted = answer.Result() == platform::Permission::Granted;
    // Updated before the action runs, so that the action can already schedule a notification.
    status = isGranted ? NotificationStatus::Granted : NotificationStatus::Denied;
    if (isGranted && onPermissionGranted) onPermissionGranted();
    OnNotificationStatusChanged.Raise();
}

void NotificationsManager::ScheduleNotification(NotificationId notificationId) {
    const auto* record = config.GetConfig(notificationId);
    // Also guards the random choice of texts, which needs lists that are not empty.
    if (!IsNotificationGranted() || !record || !record->HasTexts()) return;

    platform::Notifications().Cancel(record->NotificationCenterId());
    platform::Notifications().Schedule(record->GetNotification(), record->GetSchedule());
}

void NotificationsManager::OnFocusChanged(bool hasFocus) {
    if (!hasFocus) Save();
}

void NotificationsManager::Load() {
    status = platform::Saves().Get(StatusKey, NotificationStatus::Undecided);
    // A saved number outside the enum falls back to Undecided, so the player can be asked again.
    if (status != NotificationStatus::Granted && status != NotificationStatus::Denied)
        status = NotificationStatus::Undecided;
}

void NotificationsManager::Save() const {
    // A disabled feature never loaded the player's answer, and would wipe it.
    if (config.AreNotificationsEnabled) platform::Saves().Set(StatusKey, status);
}
