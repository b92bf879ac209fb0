/*
 * Keeps a priced button in step with the wallet. While enabled it listens to gold and gems, and a
 * wallet change, a new price or the end of a forced deactivation leads to UpdateInteractivity,
 * which compares the balance with the price and sets the interactivity and the text colour. A
 * forced deactivation outranks the balance until it is removed. Paying is a separate step that
 * does not itself ask CanBeBought.
 */
#include "ui/buttons/HyperCasualButtonPrice.h"

#include "foundation/currency/AdaptivePriceView.h"
#include "level/CurrencyController.h"
#include "services/application/CurrencyControllerMediator.h"

namespace {

constexpr Color AffordableColor{1, 1, 1, 1};
constexpr Color TooDearColor{1, 0.4f, 0.4f, 1};

}  // namespace

void HyperCasualButtonPrice::OnEnable() {
    HyperCasualButton::OnEnable();
    SignEvents();
    // Changes of the balance went unheard while the button was disabled, so it is compared afresh.
    UpdateInteractivity();
}

void HyperCasualButtonPrice::OnDisable() {
    HyperCasualButton::OnDisable();
    RemoveEvents();
}

void HyperCasualButtonPrice::OnDestroy() {
    HyperCasualButton::OnDestroy();
    RemoveEvents();
}

void HyperCasualButtonPrice::SignEvents() {
    auto& wallet = *CurrencyController::Instance;
    wallet.Gold().OnChanged.Add(*this, &HyperCasualButtonPrice::CurrencyManagerOnCurrencyChanged);
    wallet.Gems().OnChanged.Add(*this, &HyperCasualButtonPrice::CurrencyManagerOnCurrencyChanged);
}

void HyperCasualButtonPrice::RemoveEvents() {
    const auto& wallet = CurrencyController::Instance;
    // On teardown the wallet may be gone before the button, and then there is nothing left to
    // unsubscribe from.
    if (!wallet) return;

    wallet->Gold().OnChanged.Remove(*this, &HyperCasualButtonPrice::CurrencyManagerOnCurrencyChanged);
    wallet->Gems().OnChanged.Remove(*this, &HyperCasualButtonPrice::CurrencyManagerOnCurrencyChanged);
}

bool HyperCasualButtonPrice::CanBeBought() const {
    // No price counts as affordable, which lets an unpriced button keep its press looks. A balance
    // equal to the price is enough.
    return !currentPrice || CurrencyControllerMediator::GetBalance() >= *currentPrice;
}

void HyperCasualButtonPrice::SetPrice(const Price& price) {
    currentPrice = price;
    priceView->FillNoIcon(price);
    UpdateInteractivity();
}

void HyperCasualButtonPrice::SetText(const std::string& newText) {
    // Only the shown text changes: currentPrice stays, and the button goes on following it.
    priceView->Fill(std::vector{newText});
}

void HyperCasualButtonPrice::SubtractCurrentPrice() {
    if (currentPrice) CurrencyControllerMediator::ReduceBalance(*currentPrice);
}

void HyperCasualButtonPrice::UpdateInteractivity() {
    // A forced deactivation also holds back the colour and the event; RemoveForcedDeactivation
    // calls this again to catch up.
    if (!IsPriceSet() || isDeactivatedForced) return;

    if (CanBeBought()) {
        Activate();
        priceView->SetTextColor(AffordableColor);
        // Raised on each check that finds the price affordable, not just on the change, so
        // listeners must bear repeats.
        OnBecameActive.Raise();
    } else {
        priceView->SetTextColor(TooDearColor);
        Deactivate();
    }
}

void HyperCasualButtonPrice::DeactivateForced() {
    isDeactivatedForced = true;
    Deactivate();
}

void HyperCasualButtonPrice::RemoveForcedDeactivation() {
    isDeactivatedForced = false;
    UpdateInteractivity();
}

void HyperCasualButtonPrice::Down() {
    if (ShowsPressLooks()) HyperCasualButton::Down();
}

void HyperCasualButtonPrice::Up() {
    if (ShowsPressLooks()) HyperCasualButton::Up();
}

void HyperCasualButtonPrice::FailedUp() {
    if (ShowsPressLooks()) HyperCasualButton::FailedUp();
}
