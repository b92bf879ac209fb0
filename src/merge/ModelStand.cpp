/*
 * Sets a model's local transform to centre it in its container, and turns it frame by frame.
 */
#include "merge/ModelStand.h"

#include "engine/render/MeshRenderer.h"

namespace ModelStand {

void Center(engine::MeshRenderer& model, float scale) {
    // The local bounds are unscaled: a centre at height 2 with scale 3 needs an offset of -6.
    model.Object().SetLocalPosition(-model.LocalBounds().Center() * scale);
    model.Object().SetLocalRotation(engine::NoRotation);
    model.Object().SetLocalScale(scale);
}

void Spin(engine::MeshRenderer& model, float degreesPerSecond) {
    auto& object = model.Object();
    object.SetLocalEuler(object.LocalEuler() + engine::axis::Up * (degreesPerSecond * Time::Delta()));
}

}  // namespace ModelStand
