// Says what notifications are for, before the system asks for the permission.
#pragma once

#include "ui/popups/UIPopup.h"

class NotificationPopup : public UIPopup {
public:
    Ref<HyperCasualButton> okButton;

    /// Keeps the action that it was last given.
    using UIPopup::Show;
    void Show(Callback onPermissionGranted);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnOkButtonClick();

    Callback onPermissionGrantedCallback;
};
