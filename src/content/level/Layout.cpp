/*
 * Builds a complete level layout under one root and stores its parts in the Level component.
 * Settings supply the numbers that differ between layouts, and LayoutParts the content they share.
 * Holes and rows are both placed by walking ColumnsX, which keeps them lined up. The helpers each
 * build one kind of part, and BuildLayout connects them, adding the foam to holes that AddHole
 * leaves without any.
 */
#include "content/level/Layout.h"

#include "content/level/Columns.h"
#include "content/models/Scenery.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "level/Level.h"
#include "level/destroyables/DestroyablesGenerator.h"
#include "level/destroyables/Row.h"
#include "level/foam/Foam.h"
#include "level/foam/Hole.h"
#include "level/stairs/StairsBottlesManager.h"
#include "level/stairs/StairsBuilder.h"

using engine::MeshRenderer;

namespace content {
namespace {

constexpr float TabletRadius = 0.34f;
constexpr float BigHoleFoamSize = 1.6f;

const engine::MeshPtr& LiquidMesh() {
    // The disc has a radius of 1, so its scale in AddHole is directly the hole's radius.
    static const auto mesh = engine::Mesh::Build([](engine::MeshBuilder& disc) { disc.Cylinder(1, 0.02f); });
    return mesh;
}

const engine::MeshPtr& TabletMesh() {
    static const auto mesh = engine::Mesh::Build([](engine::MeshBuilder& tablet) {
        // Flattened to 0.55 of its height, a radius of 0.34 leaves a tablet about 0.37 thick.
        tablet.Sphere(TabletRadius, 14).Scale({1, 0.55f, 1}).Paint(Color::Hex(0xF2FFFB));
    });
    return mesh;
}

engine::ParticleSettings Fizz() {
    return {
        .rate = 45,
        .isLooping = true,
        .shape = engine::EmitterShape::Cone(35, 0.15f),
        .lifetime = {0.3f, 0.55f},
        .startSpeed = {1.0f, 2.6f},
        .startSize = {0.1f, 0.26f},
        .gravity = 5,
        .sizeOverLife = {{0, 1}, {0.6f, 1}, {1, 0}},
    };
}

MeshRenderer& AddFloor(SceneObject& layout, const std::string& name, engine::MeshPtr mesh, float shadowHeight) {
    // The mesh is taken by value and moved on, so the renderer shares it without another reference
    // count change.
    auto& floor = layout.AddChild(name).Add<MeshRenderer>(std::move(mesh), TrayMaterial());
    floor.shadowFloor = shadowHeight;
    return floor;
}

// Serves the small holes and the big one, which differ only in place, radius and pouring settings.
// The caller still has to set `foam`.
Hole& AddHole(SceneObject& layout, float x, float radius, const LayoutSettings::Pouring& pouring) {
    auto& object = layout.AddChild("Hole", {x, 0, scenery::HoleZ});
    auto& hole = object.Add<Hole>();
    hole.placementRadius = pouring.placementRadius;
    hole.placementAngleStep = pouring.placementAngleStep;
    hole.placementAngleOffset = pouring.placementAngleOffset;
    hole.detectionWidth = pouring.detectionWidth;

    // An empty hole keeps its liquid 0.04 under the bottom, and a full one stops 0.05 below the
    // hole's own origin.
    hole.liquidFill.from = {0, scenery::HoleBottomY - 0.04f, 0};
    hole.liquidFill.to = {0, -0.05f, 0};
    auto& liquid = object.AddChild("Liquid", hole.liquidFill.from);
    // Only x and z take the radius; y stays at 1 to keep the disc thin.
    liquid.SetLocalScale({radius, 1, radius});
    hole.liquidFill.liquid = liquid.Add<MeshRenderer>(LiquidMesh());

    auto& tablet = object.AddChild("Tablet", {0, 3.5f, 0});
    tablet.Add<MeshRenderer>(TabletMesh());
    hole.mentos.transform = tablet;
    // A child of the tablet, so the fizz travels with it.
    hole.mentos.mentosPs = tablet.AddChild("Fizz", {0, 0.15f, 0}).Add<engine::ParticleSystem>(Fizz());
    return hole;
}

DestroyablesGenerator& AddRows(SceneObject& layout, const LayoutSettings& settings, const Poppables& poppables) {
    auto& generator = layout.AddChild("Rows").Add<DestroyablesGenerator>();
    generator.destroyablePrefabs = poppables.catalogue;
    generator.finishDestroyablePrefab = poppables.gift;
    generator.destroyableBonusLevelPrefabs = poppables.coins;
    generator.finishDestroyableBonusLevelPrefabs = {poppables.multiplierGift};
    generator.boxes = {poppables.box};
    generator.boxChance = settings.boxChance;
    generator.boosterChance = settings.boosterChance;

    // Rows are added in the same order as the holes in BuildLayout, from x = -4 to 4, so the same
    // index means the same column in both lists. Keep the two loops alike.
    for (const float x : ColumnsX) {
        auto& row = generator.Object().AddChild("Row", {x, 0, scenery::HoleZ}).Add<Row>();
        row.initialPosition = settings.rowInitialPosition;
        row.step = settings.rowStep;
        generator.rows.push_back(row);
    }
    return generator;
}

}  // namespace

void LayoutSettings::Pouring::Describe(engine::Fields& fields) {
    fields("placementRadius", placementRadius);
    fields("placementAngleStep", placementAngleStep);
    fields("placementAngleOffset", placementAngleOffset);
    fields("detectionWidth", detectionWidth);
}

// These names are the keys in the layout files, so renaming one means changing the files too. The
// two holes have the same fields but separate values.
void LayoutSettings::Describe(engine::Fields& fields) {
    fields("onActionFinishedDelay", onActionFinishedDelay);
    fields("hole", hole);
    fields("bigHole", bigHole);
    fields("rowInitialPosition", rowInitialPosition);
    fields("rowStep", rowStep);
    fields("boxChance", boxChance);
    fields("boosterChance", boosterChance);
    fields("stepOffset", stepOffset);
    fields("bossInitialPoint", bossInitialPoint);
    fields("bossSpawnPoint", bossSpawnPoint);
}

Level& BuildLayout(SceneObject& root, const LayoutSettings& settings, const LayoutParts& parts) {
    auto& level = root.Add<Level>();
    level.onActionFinishedDelay = settings.onActionFinishedDelay;
    // The same producers go into every layout, which does not own them.
    level.drinkAdProducers = parts.producers;

    // All three floors are built in the same place, and the Level holds one reference to each so
    // that they can be told apart.
    level.holesModel = AddFloor(root, "FiveHoleFloor", FiveHoleFloorMesh(), 0);
    level.bigHoleModel = AddFloor(root, "BigHoleFloor", BigHoleFloorMesh(), 0);
    level.noHolesModel = AddFloor(root, "NoHoleFloor", NoHoleFloorMesh(), scenery::GroundY);

    for (const float x : ColumnsX) {
        auto& hole = AddHole(root, x, scenery::HoleRadius, settings.hole);
        hole.foam = AddFoam(hole.Object(), parts.foam);
        level.holes.push_back(hole);
    }
    // Stands at x = 0, where the third small hole is too, and is kept out of `holes`, so code that
    // walks that list does not meet it.
    level.bigHole = AddHole(root, 0, scenery::BigHoleRadius, settings.bigHole);
    // The size of 1.6 widens only the look; the collider keeps the kit's radius.
    level.bigHole->foam = AddFoam(level.bigHole->Object(), parts.foam, BigHoleFoamSize);

    level.destroyablesGenerator = AddRows(root, settings, parts.poppables);

    level.stairsBuilder = AddStaircase(root, parts.staircase);
    // The offset is the layout's own, while the staircase parts are common to all layouts.
    level.stairsBuilder->stepOffset = settings.stepOffset;
    level.stairsBottlesManager = root.AddChild("Bottles").Add<StairsBottlesManager>();
    level.stairsBottlesManager->stairsBottlesData = parts.staircase.bottles;

    level.bossInitialPoint = root.AddChild("BossInitialPoint", settings.bossInitialPoint);
    level.bossSpawnPoint = root.AddChild("BossSpawnPoint", settings.bossSpawnPoint);
    // On the middle column at the depth of the holes. BuildLevel aims the cameras at it without
    // checking, so it has to be set for every layout.
    level.cameraTarget = root.AddChild("CameraTarget", {0, 0, scenery::HoleZ});
    return level;
}

}  // namespace content
