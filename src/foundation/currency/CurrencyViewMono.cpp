/*
 * Ties a counter to one balance of the wallet. Waking finds the wallet and shows the balance,
 * enabling subscribes to its changes and disabling unsubscribes. Each change then counts to the
 * new balance.
 */
#include "foundation/currency/CurrencyViewMono.h"

#include "foundation/currency/CurrenciesConfig.h"
#include "level/CurrencyController.h"
#include "services/application/CurrencyControllerMediator.h"

Currency* CurrencyViewMono::GetCurrency() const {
    return wallet ? CurrencyControllerMediator::GetCurrency(currencyId) : nullptr;
}

void CurrencyViewMono::UpdateText() {
    // Reads the balance afresh, as the number OnChanged carries may be only the size of the
    // change.
    if (IsInitialized()) SetTextAnimated(GetCurrency()->Amount());
}

void CurrencyViewMono::OnWake() {
    // Must come before the check, since GetCurrency gives null without a wallet.
    wallet = CurrencyController::Instance;
    if (!IsInitialized())
        throw std::logic_error(Object().Path() + " finds no balance of " + engine::NameOf(currencyId));

    SetIcon(wallet->Config().IconOf(currencyId));
    SetText(GetCurrency()->Amount());
}

void CurrencyViewMono::OnEnable() {
    if (!IsInitialized()) return;

    GetCurrency()->OnChanged.Add(*this, &CurrencyViewMono::UpdateText);
    // A count outlives the disabling of its component, and would end on a balance that is out of date.
    StopTextAnimation();
    SetText(GetCurrency()->Amount());
}

void CurrencyViewMono::OnDisable() {
    if (IsInitialized()) GetCurrency()->OnChanged.Remove(*this, &CurrencyViewMono::UpdateText);
}
