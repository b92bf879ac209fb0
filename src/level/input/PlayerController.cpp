#include "level/input/PlayerController.h"

#include "level/GameManager.h"
#include "level/input/InputController.h"
#include "merge/MergeSystem.h"

void PlayerController::Enable() {
    EnableSilent();
    OnActivityChanged.Raise(true);
}

void PlayerController::Disable() {
    DisableSilent();
    OnActivityChanged.Raise(false);
}

void PlayerController::OnUpdate() {
    if (!isGateOpen) return;

    if (InputController::Instance->GetPointerDown()) {
        GameManager::Instance->MergeSystem().TryPickItem();
    } else if (InputController::Instance->GetPointerUp()) {
        GameManager::Instance->MergeSystem().TryDropItem();
    }
}
