/*
 * Fills one step with objects from the generator. The public fills differ in the draw function
 * they hand to FillWith, which clears the step and then draws once per position. Initialize must
 * run first, since it supplies the generator.
 */
#include "level/stairs/StairsStep.h"

#include <utility>

#include "level/DestroyAll.h"
#include "level/destroyables/Destroyable.h"
#include "level/destroyables/DestroyablesGenerator.h"

void StairsStep::Initialize(DestroyablesGenerator& catalogue, int index) {
    generator = catalogue;
    id = index;
}

void StairsStep::Fill(int level, bool animate, const Prefab<Destroyable>& first) {
    // The forced prefab is used while the list is still empty, at the first draw. SpawnNext
    // appends before the next draw, so the later positions get the generator's choice.
    FillWith([&] { return first && destroyables.empty() ? first : generator->GetAnyOpenedDestroyablePrefab(level); },
             animate);
}

void StairsStep::FillFinish() {
    FillWith([&] { return generator->GetFinishDestroyablePrefab(); }, false);
}

void StairsStep::FillBonus(int level, bool animate) {
    FillWith([&] { return generator->GetAnyOpenedBonusDestroyablePrefab(level); }, animate);
}

void StairsStep::FillBonusFinish() {
    FillWith([&] { return generator->GetBonusFinishDestroyablePrefab(); }, false);
}

void StairsStep::FillWith(const std::function<Prefab<Destroyable>()>& draw, bool animate) {
    Clear();
    for (const auto& position : positions) SpawnNext(draw(), position->Position(), animate);
}

void StairsStep::SpawnNext(const Prefab<Destroyable>& object, Vector3 position, bool animate) {
    auto& spawned = generator->Spawn(object, Object(), position);
    destroyables.push_back(spawned);
    if (animate && Destroyable::IsWorthAnimatingAt(position)) spawned.Show();
}

void StairsStep::Clear() {
    DestroyAll(destroyables);
}
