/*
 * Makes the templates for the stairs mode and puts a staircase into a layout. MakeStaircaseParts
 * comes first: it creates the step template, one bottle template per drink, and a hidden tray on
 * the board. AddStaircase then takes those parts and links its own stairs object to the shared
 * tray, so that switching the stairs on or off does the same to the tray. The template lambdas
 * keep their own copies of settings and drinks, since they run after the function that made them
 * has returned.
 */
#include "content/level/Staircase.h"

#include "content/level/Columns.h"
#include "content/models/Drinks.h"
#include "content/models/Scenery.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "level/stairs/LevelStairs.h"
#include "level/stairs/StairsBottle.h"
#include "level/stairs/StairsBuilder.h"
#include "level/stairs/StairsStep.h"

using engine::MeshRenderer;
using engine::RigidBody;

namespace content {
namespace {

/// Of an object's centre above its step.
constexpr float ObjectHeight = 0.85f;
constexpr int ShardCount = 10;
// The box of a shard's body. The drawn piece has only 0.6 of its depth, 0.072 instead of 0.12.
constexpr Vector3 ShardSize{0.42f, 0.5f, 0.12f};

struct BottleSettings {
    StairsBottle::FallAction fall;
    float mergeDuration = 0.3f;
    float rotationSpeed = 720;
    float explosionForce = 1;
    float radius = 0.5f;

    // The first three names go into the nested fall action, the others into this struct.
    void Describe(engine::Fields& fields) {
        fields("duration", fall.duration);
        fields("speed", fall.speed);
        fields("speedUpMultiplier", fall.speedUpMultiplier);
        fields("mergeDuration", mergeDuration);
        fields("rotationSpeed", rotationSpeed);
        fields("explosionForce", explosionForce);
        fields("radius", radius);
    }
};

/// Shows another object for as long as its own is shown.
class ShowAlong : public Component {
public:
    Ref<SceneObject> other;

private:
    // Needs `other` to be set before the object is first enabled.
    void OnEnable() override { other->SetActive(true); }
    void OnDisable() override { other->SetActive(false); }
};

/// Something for shards to land on, with its top at the object's origin.
void AddSolid(SceneObject& object, Vector3 size) {
    // The box hangs down from the origin: with a height of 2 its centre is at -1, and it reaches
    // from -2 to 0.
    object.Add<RigidBody>(size).center = {0, -size.y / 2, 0};
}

StairsStep& BuildStep(SceneObject& root, const engine::MeshPtr& mesh, const engine::MaterialPtr& material) {
    root.Add<MeshRenderer>(mesh, material).shadowFloor = 0;
    AddSolid(root, scenery::StepSize);

    auto& step = root.Add<StairsStep>();
    // Added in the order of ColumnsX, so a position's index is also its column's.
    for (const float x : ColumnsX) step.positions.push_back(root.AddChild("Position", {x, ObjectHeight, 0}));
    return step;
}

SceneObject& AddShards(SceneObject& bottle, const DrinkModel& drink) {
    // Built on the first call and shared by the shards of every bottle.
    static const auto mesh = engine::Mesh::Build([](engine::MeshBuilder& shard) {
        shard.Extrude({{-0.24f, -0.25f}, {0.26f, -0.16f}, {0.12f, 0.1f}, {-0.08f, 0.32f}}, ShardSize.z * 0.6f);
    });

    auto& shards = bottle.AddChild("Shards");
    // Keeps the shards and their bodies out of play while the bottle is whole.
    shards.SetActive(false);
    for (int i = 0; i < ShardCount; ++i) {
        // A lying bottle's x points up. The shards lie over that side, so that the blast throws them into the air.
        const auto turn = engine::FromEuler({0, i % 3 * 60.0f - 60, 0});
        // The half step keeps the shards within the bottle's ends: of ten, the first lies at -0.45
        // of the height and the last at 0.45. The turn above cycles through -60, 0 and 60 degrees.
        const float along = drink.height * ((i + 0.5f) / ShardCount - 0.5f);
        auto& shard = shards.AddChild("Shard", turn * Vector3(0.45f, along, 0));
        shard.SetLocalRotation(turn * engine::FromEuler({i * 23.0f, 90, i * 67.0f}));
        // Shards 3 and 7 of the ten get no material, the others the drink's liquid.
        shard.Add<MeshRenderer>(mesh, i % 4 == 3 ? nullptr : drink.liquid).castsShadow = true;
        shard.Add<RigidBody>(ShardSize);
    }
    return shards;
}

engine::ParticleSettings Splash() {
    static const auto drop = engine::Mesh::Build([](engine::MeshBuilder& mesh) { mesh.Sphere(0.5f, 8); });
    // A drop keeps at least 0.9 of its size for the first 60% of its life, then shrinks to
    // nothing, so it doesn't vanish abruptly.
    return {
        .bursts = {{36}},
        .shape = engine::EmitterShape::Cone(60, 0.3f),
        .lifetime = {0.5f, 0.9f},
        .startSpeed = {4.0f, 10.0f},
        .startSize = {0.16f, 0.44f},
        .gravity = 20,
        .sizeOverLife = {{0, 1}, {0.6f, 0.9f}, {1, 0}},
        .mesh = drop,
    };
}

StairsBottle& BuildBottle(SceneObject& root, const DrinkModel& drink, const BottleSettings& settings) {
    constexpr Vector3 OnItsSide{0, 0, 90};

    auto& bottle = root.Add<StairsBottle>();
    bottle.rotationSpeed = settings.rotationSpeed;
    bottle.explosionForce = settings.explosionForce;
    bottle.preparingFallAction.targetRotation = OnItsSide;
    bottle.fallAction = settings.fall;
    bottle.mergeIntoAnotherDrinkAction.duration = settings.mergeDuration;

    root.tag = StairsBottle::Tag;
    bottle.collider = root.Add<engine::SphereCollider>(settings.radius);
    bottle.collider->seeksContacts = true;
    // The model has a child of its own, beside the shards and the splash, so it can be hidden
    // without hiding them.
    bottle.model = root.AddChild("Model").Add<MeshRenderer>(drink.mesh, drink.material);
    bottle.model->castsShadow = true;
    bottle.shardsContainer = AddShards(root, drink);

    auto& splash = root.AddChild("Splash");
    // Cancels the turn of a lying bottle, 90 - 90 = 0 about z, so that the splash is upright when
    // the bottle is on its side.
    splash.SetLocalEuler(-OnItsSide);
    bottle.splashPs = {splash.Add<engine::ParticleSystem>(Splash())};
    return bottle;
}

}  // namespace

StaircaseParts MakeStaircaseParts(const engine::Config& config, SceneObject& board) {
    StaircaseParts parts;
    // The mesh and the material are fetched once, and every step shares them.
    parts.step = {"Step", [mesh = StepMesh(), material = TrayMaterial()](SceneObject& root) -> StairsStep& {
                      return BuildStep(root, mesh, material);
                  }};

    const auto settings = config.Load<BottleSettings>("StairsBottle");
    for (const auto& drink : DrinkModels()) {
        // One template per drink, in the order of DrinkModels. The drink is captured by value,
        // because the loop's reference ends with the loop.
        parts.bottles.itemPrefabs.emplace_back("Bottle", [drink, settings](SceneObject& root) -> StairsBottle& {
            return BuildBottle(root, drink, settings);
        });
    }

    parts.tray = board.AddChild("StairsTray");
    parts.tray->SetActive(false);
    parts.tray->Add<MeshRenderer>(StairsTrayMesh(), TrayMaterial()).shadowFloor = 0;
    return parts;
}

StairsBuilder& AddStaircase(SceneObject& layout, const StaircaseParts& parts) {
    auto& stairs = layout.AddChild("Stairs");
    // Switched off before the components go on, so that ShowAlong is not enabled until its `other`
    // is set. The staircase stays hidden until something activates it.
    stairs.SetActive(false);
    stairs.Add<LevelStairs>();
    stairs.Add<ShowAlong>().other = parts.tray;
    // Its top is at GroundY, to catch what misses the steps.
    AddSolid(stairs.AddChild("Ground", {0, scenery::GroundY, 0}), {60, 2, 60});

    auto& builder = stairs.Add<StairsBuilder>();
    builder.stairsStepPrefab = parts.step;
    return builder;
}

}  // namespace content
