/*
 * Takes a component through waking, enabling and disabling, with Refresh comparing its switch and
 * its object's activity to the recorded state.
 */
#include "engine/scene/Component.h"

#include "engine/Guarded.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Scene.h"

namespace engine {

RectObject& Component::Rect() const {
    if (auto* rect = object->AsRect()) return *rect;
    throw std::logic_error(object->Path() + " is not a rectangle");
}

void Component::SetEnabled(bool enabled) {
    isEnabled = enabled;
    // Before waking, the switch is only recorded; Refresh reads it later.
    if (isAwake) Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object->IsActiveInScene()) return {};
    hasStartedRoutines = true;
    return RoutineRunner::Current().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(hasStartedRoutines, false)) RoutineRunner::Current().StopAllOf(*this);
}

void Component::Refresh() {
    // OnWake may call SetEnabled, which comes back here; the outer call then acts on the new value
    // once OnWake returns.
    if (isWaking) return;
    if (!isAwake) {
        if (!object->IsActiveInScene()) return;
        isAwake = isWaking = true;
        Guarded([this] { OnWake(); });
        isWaking = false;
    }

    const bool shouldRun = isEnabled && object->IsActiveInScene();
    // Recorded before the callbacks, so a nested Refresh that finds nothing changed stops here.
    if (std::exchange(isRunning, shouldRun) == shouldRun) return;
    if (isRunning) {
        Scene::Current().Enlist(*this);
        Guarded([this] { OnEnable(); });
    } else {
        Guarded([this] { OnDisable(); });
    }
}

}  // namespace engine
