/*
 * Stores the action to run on a grant, and on OK passes it to the manager's permission request and
 * hides itself.
 */
#include "screens/notifications/NotificationPopup.h"

#include "screens/notifications/NotificationsManager.h"
#include "ui/buttons/HyperCasualButton.h"

void NotificationPopup::Show(Callback onPermissionGranted) {
    onPermissionGrantedCallback = std::move(onPermissionGranted);
    Show();
}

void NotificationPopup::OnEnable() {
    okButton->onClicked.Add(*this, &NotificationPopup::OnOkButtonClick);
}

void NotificationPopup::OnDisable() {
    okButton->onClicked.Remove(*this, &NotificationPopup::OnOkButtonClick);
}

void NotificationPopup::OnOkButtonClick() {
    // Hands over the stored action without moving it out, so a later plain Show() can use it
    // again.
    NotificationsManager::Instance->RequestNotificationPermission(onPermissionGrantedCallback);
    Hide();
}
