// The three bosses: centred on their origin, about 2.6 in radius, spitting downward from just under their face.
#pragma once

#include "engine/scene/Animator.h"
#include "foundation/Vocabulary.h"

namespace content {

inline constexpr int BossModelCount = 3;

/// Adds the model as a child of `parent`. Its states are "Idle" and "Spit"; they leave the animator's own object alone.
engine::Animator& AddBossModel(SceneObject& parent, int index);
/// For its explosion.
Color BossColor(int index);

}  // namespace content
