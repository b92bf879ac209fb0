#include "level/input/PlayerController.h"

#include "level/GameManager.h"
#include "level/Level.h"
#include "level/LevelController.h"
#include "level/input/InputController.h"
#include "level/layouts/LevelsGenerator.h"
#include "merge/MergeSystem.h"
#include "screens/HUD.h"
#include "services/ads/AdBreakCover.h"
#include "services/ads/NoConnectionWindow.h"
#include "ui/popups/UIPopup.h"

namespace {

bool IsACoverShown() {
    const auto isShown = [](const auto& cover) { return cover && cover->Object().IsActiveInScene(); };
    return isShown(AdBreakCover::Instance) || isShown(NoConnectionWindow::Instance);
}

}  // namespace

void PlayerController::Enable() {
    EnableSilent();
    OnActivityChanged.Raise(true);
}

void PlayerController::Disable() {
    DisableSilent();
    OnActivityChanged.Raise(false);
}

bool PlayerController::IsBoardOpen() const {
    return isGateOpen && LevelController::Instance->IsOnLevel() &&
           !LevelsGenerator::Instance->CurrentLevel().IsRoundUnderWay() &&
           !UIWindow::IsAnyShownBesides(*HUD::Instance) && !UIPopup::IsAnyShown() && !IsACoverShown();
}

void PlayerController::OnUpdate() {
    auto& board = GameManager::Instance->MergeSystem();
    if (!IsBoardOpen()) {
        // Nothing may move on a board that the player cannot reach: what is held goes home, what was let go lands.
        board.LetGo();
        return;
    }

    const auto& input = *InputController::Instance;
    if (input.GetPointerDownOnScene()) {
        board.TryPickItem();
    } else if (input.GetPointerUp()) {
        board.TryDropItem();
    } else if (!input.GetPointerHeld()) {
        // The press ended without a release: the system cancelled the touch, or the window lost the press.
        board.CancelPick();
    }
}
