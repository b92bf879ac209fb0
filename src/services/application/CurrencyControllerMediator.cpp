/*
 * Maps currency ids to the live balances of CurrencyController and applies prices and rewards to
 * them. Bills and Gems have a balance here; other ids give null, so the loops go over Balances and
 * can use GetCurrency without a test.
 */
#include "services/application/CurrencyControllerMediator.h"

#include "level/CurrencyController.h"
#include "level/GameManager.h"
#include "merge/MergeSystem.h"
#include "ui/effects/AttractableParticlesSystemUI.h"
#include "ui/windows/UI.h"

namespace CurrencyControllerMediator {
namespace {

/// In the order in which they pay and are paid.
constexpr std::array Balances{CurrencyId::Bills, CurrencyId::Gems};

}  // namespace

Currency* GetCurrency(CurrencyId currencyId) {
    switch (currencyId) {
        // Bills are the balance that the controller calls Gold.
        case CurrencyId::Bills: return &CurrencyController::Instance->Gold();
        case CurrencyId::Gems: return &CurrencyController::Instance->Gems();
        default: return nullptr;
    }
}

Price GetBalance() {
    return {CurrencyController::Instance->Gold(), CurrencyController::Instance->Gems()};
}

void ReduceBalance(const Price& price) {
    for (const auto id : Balances) {
        // Returns after the first balance that the price contains, so Bills come before Gems.
        if (price.Contains(id)) return GetCurrency(id)->Reduce(price.AmountOf(id));
    }
}

void IncreaseBalance(const Price& reward) {
    for (const auto id : Balances) {
        // Unlike a payment, a reward goes on to the next balance: 10 Bills and 2 Gems are both
        // added.
        if (reward.Contains(id)) GetCurrency(id)->Add(reward.AmountOf(id));
    }
}

void IncreaseBalance(const Price& reward, Vector3 transformPosition) {
    for (const auto id : Balances) {
        // A zero amount is skipped so that no particles play for it.
        if (reward.AmountOf(id) == 0) continue;

        GetCurrency(id)->Add(reward.AmountOf(id));
        auto& particles =
            id == CurrencyId::Bills ? UI::Instance->AttractablePSGold() : UI::Instance->AttractablePSGems();
        particles.Play(transformPosition);
    }
}

void SaveWhatWasPaid() {
    CurrencyController::Instance->Save();
    GameManager::Instance->MergeSystem().Save();
}

}  // namespace CurrencyControllerMediator
