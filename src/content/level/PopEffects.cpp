/*
 * Describes particle settings for pops and explosions, and wraps them in prefabs of VisualEffect.
 * Confetti and Fireball return plain settings that other code, such as the bosses, can adjust and
 * use directly. The functions that return prefabs choose colours, counts and extras, and pass them
 * all through Effect.
 */
#include "content/level/PopEffects.h"

#include "content/kit/Palette.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Sprite.h"
#include "ui/effects/VisualEffect.h"

using engine::Gradient;
using engine::ParticleSettings;

namespace content {
namespace {

/// A system that plays along with the confetti. It must not outlast it.
struct Extra {
    ParticleSettings settings;
    float degrees = 0;
};

Prefab<VisualEffect> Effect(ParticleSettings confetti, const std::vector<Extra>& extras = {}) {
    // When the confetti ends, it removes the root and the extras below it, which is why none may
    // last longer. Confetti itself leaves this flag alone, so settings used directly are
    // unaffected by it.
    confetti.destroysObjectWhenFinished = true;
    return {"Pop", [confetti, extras](SceneObject& root) -> VisualEffect& {
                root.Add<engine::ParticleSystem>(confetti);
                for (const auto& extra : extras) {
                    auto& object = root.AddChild("Extra");
                    // Turns the extra's emitter in the plane of the screen axes x and y; the
                    // confetti on the root is not turned.
                    object.SetLocalEuler({0, 0, extra.degrees});
                    object.Add<engine::ParticleSystem>(extra.settings);
                }
                return root.Add<VisualEffect>();
            }};
}

std::vector<Color> ShadesOf(Color color) {
    // The colour is listed twice to outweigh its pale shade and the white.
    return {color, color, engine::Lerp(color, palette::White, 0.45f), palette::White};
}

// Lives for 0.45 seconds at most, less than the 0.6 that the shortest lived scrap of confetti
// lasts, so no streak is cut off.
ParticleSettings Streak() {
    return {
        .bursts = {{14}},
        .shape = engine::EmitterShape::Cone(2, 0.25f),
        .lifetime = {0.3f, 0.45f},
        .startSpeed = {10.0f, 32.0f},
        .startSize = {0.3f, 0.6f},
        .startColor = {palette::Gold, palette::White},
        .sizeOverLife = {{0, 1}, {1, 0.2f}},
        .stretch = 0.06f,
    };
}

}  // namespace

ParticleSettings Confetti(const std::vector<Color>& colors, int count, float speed) {
    // Mesh and material are made on the first call and shared by all confetti, whatever its
    // colours.
    static const auto scrap = engine::Mesh::Build([](engine::MeshBuilder& mesh) { mesh.Box({1, 0.5f, 0.12f}); });
    static const auto paper = engine::MakeMaterial({.isUnlit = true});
    return {
        .bursts = {{count}},
        .shape = engine::EmitterShape::Sphere(0.5f),
        .lifetime = {0.6f, 0.95f},
        .startSpeed = {speed * 0.45f, speed},
        .startSize = {0.3f, 0.48f},
        .randomStartColor = Gradient::Steps(colors),
        .spin = {-600.0f, 600.0f},
        .gravity = 9,
        .drag = 3.5f,
        .sizeOverLife = {{0, 1}, {0.7f, 1}, {1, 0}},
        .mesh = scrap,
        .material = paper,
    };
}

// Spread, speed and size all scale with the radius, while the timing does not: a radius of 3 gives
// speeds from 4.5 to 15 and puffs from 1.35 to 2.4. The longest life, 0.55 seconds, also stays
// under that of the confetti.
ParticleSettings Fireball(float radius) {
    return {
        .bursts = {{26}},
        .shape = engine::EmitterShape::Sphere(radius * 0.2f),
        .lifetime = {0.35f, 0.55f},
        .startSpeed = {radius * 1.5f, radius * 5},
        .startSize = {radius * 0.45f, radius * 0.8f},
        .randomStartColor = Gradient::Steps({palette::Orange, palette::Gold, palette::Gold, palette::White}),
        .spin = {-90.0f, 90.0f},
        .drag = 6,
        .sizeOverLife = {{0, 0.6f}, {0.35f, 1}, {1, 0}},
        .sprite = engine::Sprite::Named("puff"),
    };
}

Prefab<VisualEffect> ConfettiEffect(Color color) {
    return Effect(Confetti(ShadesOf(color), 18, 9));
}

Prefab<VisualEffect> PartyEffect() {
    return Effect(Confetti({palette::Red, palette::Gold, palette::Blue, palette::Green, palette::Gem}, 44, 14));
}

Prefab<VisualEffect> BlastEffect() {
    return Effect(Confetti({palette::Ink, palette::Orange, palette::Gold}, 24, 16), {{Fireball(3)}});
}

Prefab<VisualEffect> StreakEffect(Color color, const std::vector<float>& degrees) {
    std::vector<Extra> streaks;
    // One streak per angle, so an empty list leaves just the confetti.
    for (const float angle : degrees) streaks.push_back({Streak(), angle});
    return Effect(Confetti(ShadesOf(color), 18, 9), streaks);
}

}  // namespace content
