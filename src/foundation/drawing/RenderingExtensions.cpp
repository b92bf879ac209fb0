/*
 * Forwards a blit to Utilities and overrides chosen settings of a particle system before it plays.
 * The coloured variant writes only the start colour and then hands over to the plain one, so
 * position, burst, size and speed are handled in one place. Overrides go into the system's own
 * settings and are not restored here, so a later call that passes (0, 0) keeps what an earlier
 * call set.
 */
#include "foundation/drawing/RenderingExtensions.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/RenderTarget.h"
#include "foundation/drawing/ColorExtensions.h"

namespace RenderingExtensions {

void CustomGraphicsBlit(engine::SpritePtr source, engine::RenderTarget& dest, engine::Material& fxMaterial,
                        int passNr) {
    Utilities::CustomGraphicsBlit(std::move(source), dest, fxMaterial, passNr);
}

void ParticleSystemSetupAndPlay(engine::ParticleSystem& particleSystem, Vector3 position,
                                engine::MinMax<std::int16_t> emission, engine::MinMax<float> size,
                                engine::MinMax<float> speed) {
    particleSystem.Object().SetPosition(position);
    if (emission != engine::MinMax<std::int16_t>(0, 0)) particleSystem.SetFirstBurst({emission.min, emission.max});
    if (size != engine::MinMax<float>(0, 0)) particleSystem.settings.startSize = size;
    if (speed != engine::MinMax<float>(0, 0)) particleSystem.settings.startSpeed = speed;
    // Playing comes last so that the burst starts with the position and settings written above.
    particleSystem.Play();
}

// A stepped gradient with its keys at the middle and the end: a random point of it is either colour, evenly.
void ParticleSystemSetupAndPlayWithColor(engine::ParticleSystem& particleSystem, Vector3 position,
                                         std::pair<Color, Color> color, engine::MinMax<std::int16_t> emission,
                                         engine::MinMax<float> size, engine::MinMax<float> speed) {
    const auto [c1, c2] = color;
    // One set colour is enough: with c1 unset and c2 red, about half of the particles start
    // transparent.
    if (!ColorExtensions::IsUnset(c1) || !ColorExtensions::IsUnset(c2)) {
        particleSystem.settings.randomStartColor = engine::Gradient{.colorKeys = {{c1, 0.5f}, {c2, 1}},
                                                                    .alphaKeys = {{c1.a, 0.5f}, {c2.a, 1}},
                                                                    .mode = engine::Gradient::Mode::Fixed};
    }
    ParticleSystemSetupAndPlay(particleSystem, position, emission, size, speed);
}

}  // namespace RenderingExtensions
