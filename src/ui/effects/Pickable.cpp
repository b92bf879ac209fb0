/*
 * Scales the object to zero over 0.3 seconds and then destroys it.
 */
#include "ui/effects/Pickable.h"

namespace {

constexpr float ShrinkTime = 0.3f;

}  // namespace

void Pickable::Pick() {
    auto& object = Object();
    // A second pick replaces the running shrink instead of adding another.
    tween::Kill(object.InstanceId());
    tween::Scale(object, 0.0f, ShrinkTime).SetId(object.InstanceId()).OnComplete([&object] { object.Destroy(); });
}
