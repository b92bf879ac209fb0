// A counter that follows the player's gold or gems while it is enabled.
#pragma once

#include "foundation/currency/Currency.h"
#include "foundation/currency/CurrencyView.h"

class CurrencyController;

class CurrencyViewMono : public CurrencyView {
public:
    /// Bills or Gems.
    CurrencyId currencyId = CurrencyId::Bills;

    /// The wallet's own, once this view has woken.
    Currency* GetCurrency() const;
    bool IsInitialized() const { return GetCurrency() != nullptr; }
    void UpdateText();

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<CurrencyController> wallet;
};
