// The bubble that a price button shows when the player cannot afford it, and the handler that shows it.
#pragma once

#include "ui/popups/InfoPopup.h"

class HyperCasualButtonPrice;

/// Its button leads to the shop by an IAPShopPopupOpener of its own; the bubble only gets out of the way.
class NeedMoreMoneyPopup : public InfoPopup {
public:
    Ref<HyperCasualButton> openShopButton;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnOpenShopButtonClick() { Hide(); }
};

/// On a price button: a tap while it cannot be afforded shows the bubble. Nothing while the shop is disabled.
class NeedMoreMoneyPopupButtonHandler : public Component {
public:
    Ref<HyperCasualButtonPrice> button;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClickUpInactive();
};
