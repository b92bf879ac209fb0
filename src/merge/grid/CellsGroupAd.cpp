#include "merge/grid/CellsGroupAd.h"

#include "services/analytics/AnalyticsMediator.h"
#include "services/application/CurrencyControllerMediator.h"
#include "ui/buttons/HyperCasualButtonRewardedVideo.h"

namespace Tavrono::MergeSystem {

void CellsGroupAd::Initialize() {
    Lock();
    buyButton->actionWhenVideoIsWatched = [this] { OnUnlocked(); };
}

void CellsGroupAd::OnUnlocked() {
    Unlock();
    // A video that the player watched is not lost with the board.
    CurrencyControllerMediator::SaveWhatWasPaid();
    AnalyticsMediator::Instance->SendCellOpened();
}

}  // namespace Tavrono::MergeSystem
