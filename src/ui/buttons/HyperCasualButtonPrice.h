// A button that is interactive only while the wallet covers its price. Without a price it is a plain button.
#pragma once

#include <optional>
#include <string>

#include "foundation/currency/Price.h"
#include "ui/buttons/HyperCasualButton.h"

class AdaptivePriceView;

class HyperCasualButtonPrice : public HyperCasualButton {
public:
    Ref<AdaptivePriceView> priceView;

    /// The price was found affordable. It hides the plain button's event of the same name.
    Event<> OnBecameActive;

    const std::optional<Price>& CurrentPrice() const { return currentPrice; }
    bool IsPriceSet() const { return currentPrice.has_value(); }
    bool CanBeBought() const;
    bool IsDeactivatedForced() const { return isDeactivatedForced; }

    void SetPrice(const Price& price);
    void SetText(const std::string& newText);
    void SubtractCurrentPrice();

    virtual void UpdateInteractivity();
    virtual void RemoveForcedDeactivation();
    virtual void DeactivateForced();

    void Down() override;
    void Up() override;
    void FailedUp() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SignEvents();
    void RemoveEvents();
    void CurrencyManagerOnCurrencyChanged() { UpdateInteractivity(); }
    bool ShowsPressLooks() const { return !isDeactivatedForced && CanBeBought(); }

    std::optional<Price> currentPrice;
    bool isDeactivatedForced = false;
};
