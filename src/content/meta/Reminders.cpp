/*
 * Sets up local notifications: a manager with its config, the popup that asks for permission, and
 * a switch for the settings window. The config is read first, because it decides whether the
 * switch is added at all.
 */
#include "content/meta/Reminders.h"

#include "content/kit/Kit.h"
#include "screens/SettingsWindow.h"
#include "screens/notifications/NotificationPopup.h"
#include "screens/notifications/NotificationPopupButtonHandler.h"
#include "screens/notifications/NotificationsManager.h"
#include "ui/buttons/Toggle.h"

namespace content {
namespace {

NotificationPopup& PermissionPopup(RectObject& root) {
    auto& popup = kit::Popup<NotificationPopup>(root);
    auto& panel = kit::Panel(root, {560, 600}, "REMINDERS", palette::Blue);
    popup.content = panel;
    popup.closeButton = kit::CloseButton(panel, "CloseReminders");

    // Made before the bell and at the same point, so the rays stay behind it.
    kit::Rays(panel, {0, 115}, 300, palette::Gold.WithAlpha(0.5f));
    kit::Icon(panel, {0, 115}, 190, "bell");
    kit::Paragraph(panel, {0, -55}, {470, 110}, "Allow notifications, and never miss a daily reward!");
    popup.okButton = kit::Button(panel, "AllowReminders", {0, -195}, {320, 110}, palette::Green, "OK");
    return popup;
}

/// On a card of its own below the settings, so that it leaves no gap when it goes.
void AddSwitch(SettingsWindow& window) {
    auto& row = kit::Group(window, "RemindersRow", {0, -430}, {590, 124});
    kit::Card(row, {}, row.Size(), palette::Cream, 36);
    kit::Label(row, {-95, 0}, {280, 90}, "NOTIFICATIONS", {36, palette::Ink, kit::Align::Left});
    // The handler sits on the row, not on the switch, so it has the whole row as its object.
    row.Add<NotificationPopupButtonHandler>().button = kit::Switch(row, "Reminders", {152, 0});
}

}  // namespace

void BuildReminders(const Stage& stage) {
    auto& config = stage.Add<NotificationsManager>("NotificationsManager").config;
    stage.config.Read("NotificationsConfig", config);
    config.PopupPrefab = Prefab<NotificationPopup>("NotificationPopup", PermissionPopup);
    // Checked once, during setup. With notifications off in the config, the settings window isn't
    // even looked up and gets no row.
    if (config.AreNotificationsEnabled) AddSwitch(stage.Get<SettingsWindow>());
}

}  // namespace content
