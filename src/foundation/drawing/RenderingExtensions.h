// A full-screen blit, alpha setters, and the set-up of a particle burst.
#pragma once

#include <cstdint>
#include <utility>

#include "engine/particles/ParticleSettings.h"
#include "engine/render/Material.h"
#include "foundation/Utilities.h"

namespace RenderingExtensions {

inline constexpr int hashMainTex = engine::Material::PropertyId(engine::Material::MainTexture);

/// Draws `source` through the material, which keeps it as its texture, over the whole of `dest`.
void CustomGraphicsBlit(engine::SpritePtr source, engine::RenderTarget& dest, engine::Material& fxMaterial, int passNr);

/// Of a sprite renderer, an image or a label.
template <class Graphic>
void ChangeAlpha(Graphic& graphic, float targetAlpha) {
    Utilities::SetAlpha(graphic, targetAlpha);
}

/// Goes the share `t` of the way.
template <class Graphic>
void ChangeAlpha(Graphic& graphic, float targetAlpha, float t) {
    Utilities::SetAlpha(graphic, targetAlpha, t);
}

/// Moves the system to `position` and plays it. A pair that is not (0, 0) replaces a setting: the emission the first
/// burst's count, the size and the speed the particles' start size and speed, each drawn between the two.
void ParticleSystemSetupAndPlay(engine::ParticleSystem& particleSystem, Vector3 position,
                                engine::MinMax<std::int16_t> emission, engine::MinMax<float> size,
                                engine::MinMax<float> speed);
/// The same, and unless both colours are transparent black, each particle starts with one of the two, about half
/// with each.
void ParticleSystemSetupAndPlayWithColor(engine::ParticleSystem& particleSystem, Vector3 position,
                                         std::pair<Color, Color> color, engine::MinMax<std::int16_t> emission,
                                         engine::MinMax<float> size, engine::MinMax<float> speed);

}  // namespace RenderingExtensions
