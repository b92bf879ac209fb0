// Connects prices to the wallet, which must have woken.
#pragma once

#include "foundation/currency/Price.h"

namespace CurrencyControllerMediator {

/// The wallet's own gold or gems; null for a currency without a balance.
Currency* GetCurrency(CurrencyId currencyId);
inline constexpr auto& TryGetCurrency = GetCurrency;

/// A copy of the gold and the gems.
Price GetBalance();
/// Pays in one currency only: in gold when the price holds gold, else in gems.
void ReduceBalance(const Price& price);
/// An entry of 0 is added too, so its events are raised.
void IncreaseBalance(const Price& reward);
/// Skips entries of 0; for the others, particles fly from this world point to their counter.
void IncreaseBalance(const Price& reward, Vector3 transformPosition);
/// For a payment whose record is saved at once (a grant's count, a cooldown, a watched video): saves the wallet and
/// the board now, so that they land in the same commit as that record. The save-all pass would write them only later.
void SaveWhatWasPaid();

}  // namespace CurrencyControllerMediator
