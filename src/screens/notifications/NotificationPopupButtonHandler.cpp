/*
 * Opens the permission popup on a click and keeps its own object active only while the status is
 * not Granted. It listens to the manager for changes of that status.
 */
#include "screens/notifications/NotificationPopupButtonHandler.h"

#include "screens/notifications/NotificationPopup.h"
#include "screens/notifications/NotificationsManager.h"
#include "ui/buttons/Toggle.h"

void NotificationPopupButtonHandler::OnWake() {
    button->ToggleOffNow();
}

void NotificationPopupButtonHandler::OnEnable() {
    button->onClicked.Add(*this, &NotificationPopupButtonHandler::OnClick);
    NotificationsManager::Instance->OnNotificationStatusChanged.Add(*this,
                                                                    &NotificationPopupButtonHandler::UpdateVisibility);
    // The status may have changed while nothing was listening, so it is read once here.
    UpdateVisibility();
}

void NotificationPopupButtonHandler::OnDisable() {
    button->onClicked.Remove(*this, &NotificationPopupButtonHandler::OnClick);
    // The manager may already be gone when this is disabled.
    if (const auto manager = NotificationsManager::Instance) manager->OnNotificationStatusChanged.RemoveAll(*this);
}

void NotificationPopupButtonHandler::OnClick() {
    // With the feature disabled there is no popup, and a click does nothing.
    if (const auto popup = NotificationsManager::Instance->Popup()) popup->Show();
}

void NotificationPopupButtonHandler::UpdateVisibility() {
    Object().SetActive(NotificationsManager::Instance->CurrentNotificationStatus() != NotificationStatus::Granted);
}
