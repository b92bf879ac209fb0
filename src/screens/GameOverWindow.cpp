/*
 * Runs the two ways out of a lost boss fight. The try-again button goes straight to a level
 * restart, while the skip button only notes the request; the boss is killed later, when the video
 * reports that it was watched. Closing the window drops the request, so click and report must meet
 * within one opening.
 */
#include "screens/GameOverWindow.h"

#include "level/LevelController.h"
#include "level/boss/BossGenerator.h"
#include "screens/HUD.h"
#include "services/ads/LevelPlayManager.h"
#include "services/analytics/AnalyticsMediator.h"
#include "ui/buttons/HyperCasualButtonRewardedVideo.h"
#include "ui/tutorial/TutorialViewTap.h"
#include "ui/windows/UI.h"

void GameOverWindow::OnWake() {
    Instance = *this;
    UIWindow::OnWake();
}

void GameOverWindow::OnStart() {
    UIWindow::OnStart();
    // Set once here and not in SignEvents, so the action outlives each unbinding. That is why
    // OnSkipWatched has to check the request itself.
    skipButton->SetActionWhenVideoIsWatched([this] { OnSkipWatched(); });
}

void GameOverWindow::SignEvents() {
    nextButton->onClicked.Add(*this, &GameOverWindow::OnTryAgainButtonClick);
    skipButton->onClicked.Add(*this, &GameOverWindow::OnSkipButtonClick);
}

void GameOverWindow::RemoveEvents() {
    nextButton->onClicked.RemoveAll(*this);
    skipButton->onClicked.RemoveAll(*this);
}

void GameOverWindow::Open() {
    UI::Instance->ShowDimmer();
}

void GameOverWindow::Close() {
    isSkipRequested = false;
    UI::Instance->HideDimmer();
}

void GameOverWindow::OnTryAgainButtonClick() {
    LevelPlayManager::Instance->Interstitial().TryShow();
    LevelController::Instance->RestartLevel();
    CloseAnimated();
}

void GameOverWindow::OnSkipWatched() {
    if (!isSkipRequested) return;

    BossGenerator::Instance->AutoKillCurrentBoss();
    HUD::Instance->OpenAnimated();
    HUD::Instance->BossTapView().Hide();
    AnalyticsMediator::Instance->SendBossKilled();
}
