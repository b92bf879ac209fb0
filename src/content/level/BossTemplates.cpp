/*
 * Makes one prefab per boss model; running a prefab builds the model, the explosion, the mouth
 * with its foam and portal, and a camera, and stores references to them in the Boss component. The
 * foam settings come from the shared kit, while colours derive from the boss's index.
 */
#include "content/level/BossTemplates.h"

#include "content/kit/Palette.h"
#include "content/level/PopEffects.h"
#include "content/models/Bosses.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/VirtualCamera.h"
#include "level/boss/Boss.h"

namespace content {
namespace {

constexpr Vector3 Mouth{0, -2, 0};
constexpr float SpitSize = 1.35f;

engine::ParticleSettings Portal(Color color) {
    return {
        .rate = 50,
        .isLooping = true,
        .shape = engine::EmitterShape::Ring(1.3f),
        .lifetime = {0.4f, 0.7f},
        .startSpeed = {1.0f, 3.0f},
        .startSize = {0.4f, 0.8f},
        .startColor = {color, palette::White},
        .spin = {-200.0f, 200.0f},
        .sizeOverLife = {{0, 0.3f}, {0.3f, 1}, {1, 0}},
        .sprite = engine::Sprite::Named("sparkle"),
    };
}

engine::ParticleSystem& AddBang(SceneObject& boss, Color color) {
    auto scraps = Confetti({color, color, palette::Gold, palette::White}, 110, 26);
    // Larger and longer lived than the pieces Confetti sets up for ordinary pops.
    scraps.startSize = {0.45f, 0.9f};
    scraps.lifetime = {0.8f, 1.2f};

    auto& bang = boss.AddChild("Bang");
    bang.AddChild("Fire").Add<engine::ParticleSystem>(Fireball(4.5f));
    return bang.Add<engine::ParticleSystem>(scraps);
}

Boss& BuildBoss(SceneObject& root, int index, const FoamKit& spit) {
    auto& boss = root.Add<Boss>();
    boss.animator = AddBossModel(root, index);
    boss.originPoint = root.AddChild("Origin");
    boss.bangPS = AddBang(root, BossColor(index));

    // Foam and portal share this parent, so both come out of the same point.
    auto& mouth = root.AddChild("Mouth", Mouth);
    boss.foam = AddFoam(mouth, spit, SpitSize);
    boss.portalPS = mouth.AddChild("Portal").Add<engine::ParticleSystem>(Portal(BossColor(index)));

    // It follows the point where the boss stands, as a child's own offset would shrink away with the boss.
    auto& view = root.AddChild("View");
    // Switched off before the camera is added, so that building a boss does not bring its view
    // into play.
    view.SetActive(false);
    boss.virtualCamera = view.Add<engine::VirtualCamera>();
    boss.virtualCamera->follow = root;
    boss.virtualCamera->followOffset = {0, -0.5f, -22};
    return boss;
}

}  // namespace

std::vector<Prefab<Boss>> MakeBossTemplates(const FoamKit& foam) {
    std::vector<Prefab<Boss>> bosses;
    for (int index = 0; index < BossModelCount; ++index) {
        // A copy, so that replacing the materials leaves the kit's own list alone for the layouts.
        auto spit = foam;
        spit.materials = {FoamMaterial(engine::Lerp(BossColor(index), palette::White, 0.15f))};
        // Index and kit are captured by value, as both loop variables are gone by the time a boss
        // is built.
        bosses.emplace_back("Boss", [index, spit](SceneObject& root) -> Boss& { return BuildBoss(root, index, spit); });
    }
    return bosses;
}

}  // namespace content
