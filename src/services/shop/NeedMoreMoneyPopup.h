// The bubble that a price button shows when the player cannot afford it, and the handler that shows it.
#pragma once

#include <string>

#include "foundation/currency/Currency.h"
#include "ui/popups/InfoPopup.h"

class HyperCasualButtonPrice;

/// Its button leads to the shop by an IAPShopPopupOpener of its own; the bubble only gets out of the way.
class NeedMoreMoneyPopup : public InfoPopup {
public:
    Ref<HyperCasualButton> openShopButton;

    /// Says what helps with the currency that is short: what the shop has for it now, else when the shop has it
    /// again, else where else it comes from.
    void ShowFor(CurrencyId currency);

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// The shop's offers change and its countdowns run while the bubble is up.
    void OnUpdate() override;

private:
    void OnOpenShopButtonClick() { Hide(); }
    std::string Advice() const;

    CurrencyId shortCurrency = CurrencyId::Bills;
};

/// On a price button: a tap while it cannot be afforded shows the bubble. Nothing while the shop is disabled.
class NeedMoreMoneyPopupButtonHandler : public Component {
public:
    Ref<HyperCasualButtonPrice> button;
    /// What the button's price asks for.
    CurrencyId currency = CurrencyId::Bills;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClickUpInactive();
};
