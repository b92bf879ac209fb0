/*
 * Unlocks the cells after the last video of a series, and separately switches the cover between
 * its two looks. LockByLevel and UnlockByLevel leave the lock flags alone, so a group can show its
 * offer and still be locked.
 */
#include "merge/grid/CellsGroupLevelLimit.h"

#include "engine/canvas/Label.h"
#include "services/analytics/AnalyticsMediator.h"
#include "services/application/CurrencyControllerMediator.h"
#include "ui/buttons/HyperCasualButtonMultiRewardedVideo.h"

void CellsGroupLevelLimit::Initialize() {
    CellsGroup::Initialize();
    buyButton->actionWhenFinalVideoIsWatched = [this] { OnVideoWatched(); };
}

void CellsGroupLevelLimit::OnVideoWatched() {
    // Grid::CreateSaveData goes by the lock flag, so the flag is cleared before the save is asked
    // for.
    Unlock();
    // With the button's count of watched videos, which is saved at once.
    CurrencyControllerMediator::SaveWhatWasPaid();
    AnalyticsMediator::Instance->SendRowOpened();
}

void CellsGroupLevelLimit::LockByLevel() {
    hiddenGroup->SetActive(true);
    mainGroup->SetActive(false);
}

void CellsGroupLevelLimit::UnlockByLevel() {
    hiddenGroup->SetActive(false);
    mainGroup->SetActive(true);
}

void CellsGroupLevelLimit::SetLevelLimitText(int level) {
    levelLimitText->SetText(fmt::format("UNLOCKS AT LEVEL {}", level));
}
