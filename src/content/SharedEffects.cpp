/*
 * Builds the effects while the scene is being put together and hands them to two components. A
 * spawner gets two templates of the reward text, which differ only in name and scale, and a
 * controller gets the smoke, the money and the fireworks as children of its own object. The main
 * camera has to be built before this runs, because the fireworks keep hold of it.
 */
#include "content/SharedEffects.h"

#include "content/kit/Basics.h"
#include "engine/canvas/Canvas.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/effects/ParticlesController.h"
#include "ui/widgets/ScoreTextSpawner.h"
#include "ui/windows/UIWindow.h"

namespace content {
namespace {

using engine::EmitterShape;
using engine::Gradient;
using engine::ParticleSettings;
using engine::ParticleSystem;
using engine::Sprite;

/// The heights, from the bottom of the viewport, between which the fireworks go off.
constexpr Vector2 CelebrationBand{0.59f, 0.63f};

/// `unit` is the size of a canvas unit in the world, where the text will stand.
Prefab<ScoreText> ScoreTextTemplate(const std::string& name, float unit) {
    // The builder runs after this function has returned, so it holds unit by value.
    return {name, [unit](SceneObject& root) -> ScoreText& {
                auto& score = root.Add<ScoreText>();
                // Lengths outside the canvas below are multiplied by unit by hand: at 0.02 the
                // text climbs 100 * 0.02 = 2 world units, and the coin is 0.72 across.
                score.moveUpDistance = 100 * unit;
                score.animTime = 0.8f;
                score.scale = 0.8f;
                score.fadeEase = Ease::InCubic;

                auto& coin = root.AddChild("Coin", {-38 * unit, 0, 0});
                score.image = coin.Add<engine::SpriteRenderer>(Sprite::Named("coin"), Vector2(36 * unit));
                score.image->isAlwaysOnTop = true;

                auto& canvas = root.AddRect("Canvas");
                // The canvas carries the scale for its children, so the label's position, size and
                // font stay in plain canvas units. Multiplying them by unit as well would shrink
                // the text twice.
                canvas.SetLocalScale(unit);
                canvas.Add<engine::Canvas>(engine::Canvas::Mode::World).drawsOnTop = true;
                // The label is centred at 82 and 200 wide, so it starts at -18, just right of the
                // coin, which ends at -38 + 18 = -20. Moving or resizing one means adjusting the
                // other.
                score.text = kit::Label(canvas, {82, 0}, {200, 70}, "", {44, palette::Gold, kit::Align::Left});
                return score;
            }};
}

// Settings are written at the calls as designated initializers, which C++ accepts only in the
// order in which ParticleSettings declares its fields.
VisualEffect& AddEffect(SceneObject& parent, const std::string& name, ParticleSettings settings) {
    auto& object = parent.AddChild(name);
    object.Add<ParticleSystem>(std::move(settings));
    return object.Add<VisualEffect>();
}

VisualEffect& AddSmoke(SceneObject& parent) {
    // Gravity counts downwards, so the negative value lifts the puffs while drag brakes their rush
    // outwards. A puff with a start size of 1 is born at 0.5, reaches 1 after a quarter of its
    // life and ends at 0.2.
    auto& smoke = AddEffect(parent, "Smoke",
                            {.bursts = {{12}},
                             .shape = EmitterShape::Ring(0.35f),
                             .lifetime = {0.4f, 0.6f},
                             .startSpeed = {3.5f, 5.5f},
                             .startSize = {0.8f, 1.3f},
                             .spin = {-90, 90},
                             .gravity = -9,
                             .drag = 5,
                             .sizeOverLife = {{0, 0.5f}, {0.25f, 1}, {1, 0.2f}},
                             .colorOverLife = Gradient::FadeOut(0.6f),
                             .sprite = Sprite::Named("puff")});
    // The sparkles are a second system on a child object. They have no VisualEffect of their own;
    // the caller gets only the one on the smoke.
    smoke.Object()
        .AddChild("Sparkles", {0, 1, 0})
        .Add<ParticleSystem>(ParticleSettings{.bursts = {{9}},
                                              .shape = EmitterShape::Sphere(0.5f),
                                              .lifetime = {0.45f, 0.75f},
                                              .startSpeed = {4, 7},
                                              .startSize = {0.6f, 1},
                                              .startColor = {palette::Gold, palette::White},
                                              .drag = 4,
                                              .sizeOverLife = {{0, 0.3f}, {0.3f, 1}, {1, 0}},
                                              .sprite = Sprite::Named("sparkle")});
    return smoke;
}

VisualEffect& AddMoney(SceneObject& parent) {
    // Gravity is strong enough for the coins to be seen falling: one thrown straight up at 12
    // turns after 12 / 24 = 0.5 seconds at the latest, while the shortest lifetime is 0.7.
    return AddEffect(parent, "Money",
                     {.bursts = {{14}},
                      .shape = EmitterShape::Cone(30, 0.3f),
                      .lifetime = {0.7f, 1},
                      .startSpeed = {8, 12},
                      .startSize = {0.6f, 0.8f},
                      .spin = {-200, 200},
                      .gravity = 24,
                      .colorOverLife = Gradient::FadeOut(0.7f),
                      .sprite = Sprite::Named("coin")});
}

// Two particle systems make up a burst: streaks on the object itself and sparkles on its child.
// Both are drawn over the interface, because the screens that celebrate would otherwise cover
// them.
Fireworks& AddFireworks(SceneObject& parent) {
    const auto festive = Gradient::Steps({palette::Gold, palette::Red, palette::Green, palette::Blue, palette::Gem});
    auto& object = parent.AddChild("Fireworks");
    object.Add<ParticleSystem>(ParticleSettings{.bursts = {{44}},
                                                .lifetime = {0.6f, 0.95f},
                                                .startSpeed = {3.6f, 4.6f},
                                                .startSize = {0.05f, 0.08f},
                                                .randomStartColor = festive,
                                                .gravity = 1.6f,
                                                .drag = 3.4f,
                                                .colorOverLife = Gradient::FadeOut(0.55f),
                                                .stretch = 0.09f,
                                                .isOverInterface = true});
    object.AddChild("Sparkles")
        .Add<ParticleSystem>(ParticleSettings{.bursts = {{14}},
                                              .lifetime = {0.7f, 1.1f},
                                              .startSpeed = {1.2f, 3.4f},
                                              .startSize = {0.2f, 0.36f},
                                              .startColor = {palette::Gold, palette::White},
                                              .gravity = 1.2f,
                                              .drag = 3,
                                              .sizeOverLife = {{0, 0.4f}, {0.3f, 1}, {1, 0}},
                                              .sprite = Sprite::Named("sparkle"),
                                              .isOverInterface = true});

    auto& fireworks = object.Add<Fireworks>();
    fireworks.camera = engine::Camera::Main();
    fireworks.distanceFromCamera = 10;
    fireworks.delay = 0.28f;
    fireworks.count = 7;
    // The bursts go off by turns at the two sides of a band at mid-height, which on every screen that celebrates
    // lies between the title and the texts below: beside the new item's model, beside the level's reward, and over
    // the board after a boss. A burst is about a third of the screen's width across.
    for (int burst = 0; burst < fireworks.count; ++burst) {
        // Each rule is left, right, bottom and top in fractions of the viewport. Even bursts get
        // 0.08 to 0.24 and odd ones 0.76 to 0.92, mirror images about the middle; of seven bursts,
        // four fall on the left and three on the right.
        const float left = burst % 2 == 0 ? 0.08f : 0.76f;
        fireworks.optinalRules.push_back({left, left + 0.16f, CelebrationBand.x, CelebrationBand.y});
    }
    // Offset and scale describe the box that encloses both sides: 0.08 + 0.84 = 0.92 across, and
    // the band's own height upwards. Keep them in step with the edges in the loop.
    fireworks.viewportOffset = {0.08f, CelebrationBand.x};
    fireworks.viewportScale = {0.84f, CelebrationBand.y - CelebrationBand.x};

    // The celebration belongs to the screen on which it started: the next window, or any popup, ends it, so that
    // no burst goes off over their texts.
    UIWindow::OnOpenGlobal.Add(fireworks, [&fireworks] { fireworks.StopFireworksNow(); });
    return fireworks;
}

}  // namespace

void BuildSharedEffects(const Stage& stage) {
    auto& spawner = stage.Add<ScoreTextSpawner>("ScoreTextSpawner");
    // One canvas unit is 0.02 world units for texts that stand in the scene. The interface's texts
    // take the canvas's own ratio instead, so that their sizes match the widgets around them.
    spawner.scoreTextWorldPrefab = ScoreTextTemplate("ScoreText", 0.02f);
    spawner.scoreTextUIPrefab = ScoreTextTemplate("InterfaceScoreText", engine::Canvas::WorldUnitsPerUnit);

    auto& particles = stage.Add<ParticlesController>("ParticlesController");
    particles.smokePs = AddSmoke(particles.Object());
    particles.moneyPs = AddMoney(particles.Object());
    particles.fireworks = AddFireworks(particles.Object());
}

void EndFireworks() {
    // Instance is empty until the controller has woken, so a call made while the scene is still
    // being built does nothing.
    if (ParticlesController::Instance) ParticlesController::Instance->GetFireworks().StopFireworksNow();
}

}  // namespace content
