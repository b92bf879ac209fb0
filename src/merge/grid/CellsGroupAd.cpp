#include "merge/grid/CellsGroupAd.h"

#include "services/analytics/AnalyticsMediator.h"
#include "ui/buttons/HyperCasualButtonRewardedVideo.h"

namespace Tavrono::MergeSystem {

void CellsGroupAd::Initialize() {
    Lock();
    buyButton->actionWhenVideoIsWatched = [this] { OnUnlocked(); };
}

void CellsGroupAd::OnUnlocked() {
    Unlock();
    AnalyticsMediator::Instance->SendCellOpened();
}

}  // namespace Tavrono::MergeSystem
