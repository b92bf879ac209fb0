#include "ui/effects/ParticlesController.h"

#include "level/GameManager.h"
#include "merge/MergeSystem.h"
#include "merge/items/Item.h"

void ParticlesController::OnEnable() {
    GameManager::Instance->MergeSystem().OnMerge.Add(
        *this, [this](const auto& item) { smokePs->PlaySequence(item.Object().Position()); });
}

void ParticlesController::OnDisable() {
    const auto& game = GameManager::Instance;
    if (game && game->mergeSystem) game->MergeSystem().OnMerge.RemoveAll(*this);
}
