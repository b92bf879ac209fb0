/*
 * Listens for merges while enabled and queues a smoke puff at the place of each merged item.
 */
#include "ui/effects/ParticlesController.h"

#include "level/GameManager.h"
#include "merge/MergeSystem.h"
#include "merge/items/Item.h"

void ParticlesController::OnEnable() {
    GameManager::Instance->MergeSystem().OnMerge.Add(*this, &ParticlesController::MergeSystem_OnMerge);
}

void ParticlesController::OnDisable() {
    // The game or its merge system may already be gone when this is disabled.
    const auto& game = GameManager::Instance;
    if (game && game->mergeSystem) game->MergeSystem().OnMerge.Remove(*this, &ParticlesController::MergeSystem_OnMerge);
}

void ParticlesController::MergeSystem_OnMerge(const Component& item) {
    smokePs->PlaySequence(item.Object().Position());
}
