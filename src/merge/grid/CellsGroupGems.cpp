/*
 * Sells the group's unlocking for gems. While enabled, it follows the gem balance to switch the
 * button on or off, and a click leads to Buy. Initialize sets the button once by hand, because the
 * event only reports later changes.
 */
#include "merge/grid/CellsGroupGems.h"

#include "engine/canvas/Label.h"
#include "level/CurrencyController.h"
#include "ui/buttons/HyperCasualButton.h"

namespace Tavrono::MergeSystem {

void CellsGroupGems::Describe(engine::Fields& fields) {
    fields("price", price);
}

void CellsGroupGems::OnEnable() {
    CurrencyController::Instance->Gems().OnChanged.Add(*this, &CellsGroupGems::UpdateButton);
    buyButton->onClicked.Add(*this, &CellsGroupGems::Buy);
}

void CellsGroupGems::OnDisable() {
    // The controller or the button may already be gone when the group is disabled.
    if (CurrencyController::Instance) CurrencyController::Instance->Gems().OnChanged.RemoveAll(*this);
    if (buyButton) buyButton->onClicked.RemoveAll(*this);
}

void CellsGroupGems::Initialize() {
    Lock();
    UpdateButton();
    SetButtonText();
}

bool CellsGroupGems::IsAffordable() const {
    // A balance equal to the price is enough.
    return CurrencyController::Instance->Gems().Amount() >= price;
}

void CellsGroupGems::UpdateButton() {
    if (IsAffordable()) {
        buyButton->Activate();
    } else {
        buyButton->Deactivate();
    }
}

void CellsGroupGems::SetButtonText() {
    buyButton->Text().SetText(std::to_string(price));
}

void CellsGroupGems::Buy() {
    // Checked again at the click, so that Reduce is not asked for more than the balance.
    if (!IsAffordable()) return;

    Unlock();
    CurrencyController::Instance->Gems().Reduce(price);
}

}  // namespace Tavrono::MergeSystem
