/*
 * Builds foam columns and animates their look. MakeFoamKit loads the shared settings and adds the
 * materials; AddFoam copies them into a new Foam and hangs a tube, a tagged mover with its
 * collider, droplets and a head on it. FoamLook then reads the Foam each frame and scales tube and
 * head together, without touching the collider.
 */
#include "content/level/FoamColumn.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/TubeRenderer.h"

namespace content {
namespace {

constexpr float BodyRadius = 0.6f;
constexpr float SwellSeconds = 0.12f;

/// Churns the head, swells the column as it erupts and thins it away as it falls.
class FoamLook : public Component {
public:
    Ref<Foam> foam;
    float size = 1;

private:
    // Every eruption starts from nothing. Applying it at once keeps the previous width from
    // showing for a frame; `age` runs on, as it only drives the wobble.
    void OnEnable() override {
        fullness = 0;
        Apply();
    }

    void OnLateUpdate() override {
        // Fullness rises from 0 to 1 in 0.12 seconds and sinks back over the fall's duration. At
        // 60 frames a second it gains about 0.14 a frame and is full after eight. The division
        // relies on the check in FoamKit::Describe that the duration is above 0.
        const float rate = foam->IsFinished() ? -1 / foam->fall.duration : 1 / SwellSeconds;
        fullness = engine::Clamp01(fullness + rate * Time::Delta());
        age += Time::Delta();
        Apply();
    }

    void Apply() {
        // The curve gains most of its width early: half fullness already gives 0.875 of the size.
        const float width = size * engine::Evaluate(Ease::OutCubic, fullness);
        const float throb = 0.09f * std::sin(age * 26);
        foam->tube->radius = BodyRadius * width;
        auto& head = foam->moverRenderer->Object();
        // Height shrinks as width grows, so the head squashes instead of pulsing: at the peak it
        // is 1.09 wide and 0.91 high.
        head.SetLocalScale(Vector3(1 + throb, 1 - throb, 1 + throb) * width);
        head.SetLocalEuler({14 * std::sin(age * 11), age * 260, 0});
    }

    float fullness = 0;
    float age = 0;
};

const engine::MeshPtr& HeadMesh() {
    // Built on the first call and shared by all columns afterwards.
    static const auto mesh = engine::Mesh::Build([](engine::MeshBuilder& head) {
        constexpr int Puffs = 6;
        head.Sphere(0.62f, 14).Move({0, 0.15f, 0});
        for (int i = 0; i < Puffs; ++i) {
            // Six puffs stand 60 degrees apart, large low ones alternating with small high ones.
            // Each is moved outwards before it is turned, which carries it round the axis.
            const bool isLarge = i % 2 == 0;
            head.Sphere(isLarge ? 0.48f : 0.38f, 12)
                .Move({0.56f, isLarge ? -0.18f : 0.12f, 0})
                .Rotate(Vector3(0, 360.0f * i / Puffs, 0));
        }
        head.Sphere(0.3f, 10).Move({0.22f, 0.66f, 0.1f});
    });
    return mesh;
}

engine::ParticleSettings Droplets(float size) {
    static const auto droplet = engine::Mesh::Build([](engine::MeshBuilder& mesh) { mesh.Sphere(0.5f, 8); });
    return {
        .rate = 42,
        .isLooping = true,
        .shape = engine::EmitterShape::Cone(55, 0.5f * size),
        .lifetime = {0.4f, 0.75f},
        .startSpeed = {4.0f, 9.0f},
        .startSize = {0.16f * size, 0.42f * size},
        .gravity = 14,
        .drag = 1.2f,
        .sizeOverLife = {{0, 1}, {0.6f, 0.9f}, {1, 0}},
        .mesh = droplet,
    };
}

}  // namespace

void FoamKit::Describe(engine::Fields& fields) {
    fields("duration", burst.duration);
    fields("speed", burst.speed);
    fields("frequency", burst.frequency);
    fields("amplitude", burst.amplitude);
    fields("pointsThreshold", burst.pointsThreshold);
    fields("fallDuration", fall.duration);
    fields("shrinkSpeed", fall.shrinkSpeed);
    fields("pushPower", controlledBurst.pushPower);
    fields("slowDownSpeed", controlledBurst.slowDownSpeed);
    fields("failDelay", controlledBurst.failDelay);
    fields("headRadius", headRadius);
    fields.Require(fall.duration > 0, "fallDuration", "must be above 0");
    fields.Require(controlledBurst.slowDownSpeed > 0, "slowDownSpeed", "must be above 0");
}

engine::MaterialPtr FoamMaterial(Color color) {
    return engine::MakeMaterial({.color = color, .gloss = 0.35f, .rim = 0.55f});
}

FoamKit MakeFoamKit(const engine::Config& config) {
    auto kit = config.Load<FoamKit>("Foam");
    // Describe reads no materials, so these six are the whole list, unless a caller replaces it as
    // the boss templates do.
    for (const auto pastel : {0xD5F7C4, 0xD3E8FF, 0xFFE0C2, 0xEBD6FF, 0xFFD6E4, 0xFFF3BF}) {
        kit.materials.push_back(FoamMaterial(Color::Hex(pastel)));
    }
    return kit;
}

Foam& AddFoam(SceneObject& parent, const FoamKit& kit, float size) {
    auto& object = parent.AddChild("Foam");
    auto& foam = object.Add<Foam>();
    foam.burst = kit.burst;
    foam.fall = kit.fall;
    foam.controlledBurst = kit.controlledBurst;
    foam.materials = kit.materials;
    foam.tube = object.Add<engine::TubeRenderer>();

    auto& mover = object.AddChild("Mover");
    mover.tag = Foam::Tag;
    // The radius comes from the kit and ignores `size`, so a bigger looking column does not reach
    // further.
    foam.mover = mover.Add<engine::SphereCollider>(kit.headRadius);
    foam.mover->seeksContacts = true;
    // Starts off, so that a column at rest touches nothing.
    foam.mover->SetEnabled(false);
    foam.particles = {mover.Add<engine::ParticleSystem>(Droplets(size))};
    foam.moverRenderer = mover.AddChild("Head").Add<engine::MeshRenderer>(HeadMesh());
    // Froth is paler than the body.
    foam.moverRenderer->tint = {1.12f, 1.12f, 1.12f};

    auto& look = object.Add<FoamLook>();
    look.foam = foam;
    look.size = size;
    return foam;
}

}  // namespace content
