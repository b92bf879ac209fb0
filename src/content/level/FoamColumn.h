// A foam column: a bubbly pastel body under a frothing head that throws droplets.
#pragma once

#include "engine/data/Config.h"
#include "level/foam/Foam.h"

namespace content {

/// What all columns share.
struct FoamKit {
    Foam::Burst burst;
    Foam::Fall fall;
    Foam::ControlledBurst controlledBurst;
    /// Of what pops the objects. The head that is seen is larger.
    float headRadius = 0.5f;
    std::vector<engine::MaterialPtr> materials;

    void Describe(engine::Fields& fields);
};

FoamKit MakeFoamKit(const engine::Config& config);
engine::MaterialPtr FoamMaterial(Color color);
/// `size` changes only the look.
Foam& AddFoam(SceneObject& parent, const FoamKit& kit, float size = 1);

}  // namespace content
