/*
 * Builds a vertical stack: a fill clears the old objects, spawns one for each slot from the
 * generator's draws and ends with a finish object on top. The height of a new object follows from
 * how many the list already holds, so the order of spawning is the order from bottom to top.
 * Initialize has to come before a fill, as it supplies the generator.
 */
#include "level/destroyables/Row.h"

#include "foundation/scene/CameraExtensions.h"
#include "level/DestroyAll.h"
#include "level/LevelController.h"
#include "level/ProgressionController.h"
#include "level/camera/CameraAgent.h"
#include "level/camera/CameraController.h"
#include "level/destroyables/Destroyable.h"
#include "level/destroyables/DestroyablesGenerator.h"

namespace {

// Both count from 0, so the forced object stands in the fourth slot of the fourth row. A level
// with fewer than four objects per row leaves no place for it.
constexpr int ForcedRow = 3;
constexpr int ForcedSlot = 3;
constexpr int ExtraBonusObjects = 3;

int ObjectsPerRow() {
    return ProgressionController::Instance->GetDestroyablesCountFor(LevelController::Instance->CurrentLevel());
}

}  // namespace

void Row::Initialize(DestroyablesGenerator& owner, int index) {
    generator = owner;
    id = index;
}

void Row::Fill(int level, bool animate) {
    Clear();
    const auto& forced = generator->ForcedDestroyable();
    for (int slot = 0, count = ObjectsPerRow(); slot < count; ++slot) {
        const bool isForced = forced && id == ForcedRow && slot == ForcedSlot;
        SpawnNext(isForced ? forced : generator->GetAnyOpenedDestroyablePrefab(level), animate);
    }
    // Takes the height after the last slot, and appears without animation.
    SpawnNext(generator->GetFinishDestroyablePrefab(), false);
}

void Row::FillBonus(int level, bool animate) {
    Clear();
    for (int slot = 0, count = ObjectsPerRow() + ExtraBonusObjects; slot < count; ++slot) {
        SpawnNext(generator->GetAnyOpenedBonusDestroyablePrefab(level), animate);
    }
    SpawnNext(generator->GetBonusFinishDestroyablePrefab(), false);
}

void Row::SpawnNext(const Prefab<Destroyable>& object, bool animate) {
    // With the defaults, the local heights run 5, 7.5, 10 and so on; after ten slots the finish
    // object stands at 30.
    const auto position =
        Object().ToWorldPoint({0, initialPosition + step * static_cast<float>(destroyables.size()), 0});
    auto& spawned = generator->Spawn(object, Object(), position);
    destroyables.push_back(spawned);
    // Show starts from scale 0, so an object out of view skips it and stands at its full size from
    // the start. The test is virtual, which lets DestroyablesHolder use a stricter view.
    if (animate && IsInView(position)) spawned.Show();
}

void Row::Clear() {
    DestroyAll(destroyables);
}

bool Row::IsInView(Vector3 position) const {
    return Destroyable::IsWorthAnimatingAt(position);
}

bool DestroyablesHolder::IsInView(Vector3 position) const {
    return CameraExtensions::IsVisibleIn(CameraController::Instance->Camera().Camera(), position);
}
