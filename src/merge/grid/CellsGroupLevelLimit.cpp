#include "merge/grid/CellsGroupLevelLimit.h"

#include "engine/canvas/Label.h"
#include "services/analytics/AnalyticsMediator.h"
#include "ui/buttons/HyperCasualButtonMultiRewardedVideo.h"

void CellsGroupLevelLimit::Initialize() {
    CellsGroup::Initialize();
    buyButton->actionWhenFinalVideoIsWatched = [this] { OnVideoWatched(); };
}

void CellsGroupLevelLimit::OnVideoWatched() {
    Unlock();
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
