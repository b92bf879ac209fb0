// What a popped object leaves behind. Each effect destroys itself once it has played.
#pragma once

#include <vector>

#include "engine/particles/ParticleSettings.h"
#include "foundation/Vocabulary.h"

class VisualEffect;

namespace content {

/// One burst of tumbling scraps.
engine::ParticleSettings Confetti(const std::vector<Color>& colors, int count, float speed);
/// One burst of fiery puffs that reach about `radius`.
engine::ParticleSettings Fireball(float radius);

Prefab<VisualEffect> ConfettiEffect(Color color);
/// Confetti of all colours.
Prefab<VisualEffect> PartyEffect();
Prefab<VisualEffect> BlastEffect();
/// Sparks that shoot away in the rows' plane, at these angles from straight up.
Prefab<VisualEffect> StreakEffect(Color color, const std::vector<float>& degrees);

}  // namespace content
