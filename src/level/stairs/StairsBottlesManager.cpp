/*
 * Turns drinks into bottles and raises OnAllBottlesFinished when the last tracked one explodes.
 * The explosion event is static and so reports every bottle, and membership in the list decides
 * whether one counts.
 */
#include "level/stairs/StairsBottlesManager.h"

#include "engine/render/MeshRenderer.h"
#include "level/DestroyAll.h"
#include "level/Power.h"
#include "level/stairs/StairsBottle.h"
#include "merge/items/Drink.h"

void StairsBottlesManager::OnEnable() {
    StairsBottle::OnExploded.Add(*this, &StairsBottlesManager::OnBottleExploded);
}

void StairsBottlesManager::OnDisable() {
    StairsBottle::OnExploded.Remove(*this, &StairsBottlesManager::OnBottleExploded);
}

StairsBottle& StairsBottlesManager::SpawnBottleFrom(const Drink& item, int additionalLevel) {
    return *bottles.emplace_back(SpawnBottleSilentFrom(item, additionalLevel));
}

StairsBottle& StairsBottlesManager::SpawnBottleSilentFrom(const Drink& item, int additionalLevel) {
    const auto& model = item.Model().Object();
    // The template follows the drink's own level, while additionalLevel enters only the power
    // passed to Initialize.
    auto& bottle =
        stairsBottlesData.GetItemPrefab(item.Level()).Instantiate(Object(), {model.Position(), model.Rotation()});
    bottle.Initialize(PowerOf(item.Level(), additionalLevel), item.LiquidColor());
    return bottle;
}

void StairsBottlesManager::Reset() {
    // They last until the end of the frame, and must pop nothing more: the round has been paid.
    for (const auto& bottle : bottles) {
        if (bottle) bottle->Object().SetActive(false);
    }
    DestroyAll(bottles);
}

void StairsBottlesManager::OnBottleExploded(StairsBottle& bottle) {
    // A bottle that was spawned silently erases nothing, so its explosion cannot raise the event,
    // even when the list is already empty.
    if (std::erase(bottles, Ref(bottle)) > 0 && bottles.empty()) OnAllBottlesFinished.Raise();
}
