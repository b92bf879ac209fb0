/*
 * Creates the managers of the level flow and gives them the content they spawn: themes, bosses and
 * layouts. One foam kit is made first and serves bosses and layouts alike. Layout names come from
 * a settings file; the first layout is built on the spot, while the others become prefabs that the
 * generator holds in its two queues.
 */
#include "content/level/BuildLevel.h"

#include "content/Cameras.h"
#include "content/board/GhostDrinks.h"
#include "content/level/BossTemplates.h"
#include "content/level/Layout.h"
#include "content/models/Scenery.h"
#include "level/GameManager.h"
#include "level/Level.h"
#include "level/LevelController.h"
#include "level/LocationProgressManager.h"
#include "level/ProgressionController.h"
#include "level/boss/BossGenerator.h"
#include "level/layouts/LevelsGeneratorPrefabs.h"
#include "level/themes/ThemesManager.h"
#include "merge/MergeSystem.h"

namespace content {
namespace {

/// A layout goes by the name of its settings file.
struct LayoutNames {
    std::string firstLayout;
    std::vector<std::string> startingLayouts;
    std::vector<std::string> randomLayouts;

    void Describe(engine::Fields& fields) {
        fields("firstLayout", firstLayout);
        fields("startingLayouts", startingLayouts);
        fields("randomLayouts", randomLayouts);
    }
};

std::vector<Prefab<Level>> LayoutTemplates(const Stage& stage, const std::vector<std::string>& names,
                                           const LayoutParts& parts) {
    std::vector<Prefab<Level>> layouts;
    for (const auto& name : names) {
        // The settings are read now, once per name, and kept in the prefab, so spawning a layout
        // reads no file. A name listed in both queues is loaded for each of them.
        layouts.emplace_back(name,
                             [parts, settings = stage.config.Load<LayoutSettings>(name)](SceneObject& root) -> Level& {
                                 return BuildLayout(root, settings, parts);
                             });
    }
    return layouts;
}

void BuildLayouts(const Stage& stage, const FoamKit& foam) {
    auto& generator = stage.Add<LevelsGeneratorPrefabs>("LevelsGenerator");
    // Each prefab captures its own copy of these parts, but the producers in it are references to
    // the same objects.
    const LayoutParts parts{
        .foam = foam,
        .poppables = MakePoppables(stage.config),
        .staircase = MakeStaircaseParts(stage.config, stage.Get<MergeSystem>().Object()),
        // They outlive the layouts, so that a new layout does not restart the wait for a ghost.
        .producers = AddDrinkAdProducers(stage, generator.Object()),
    };

    const auto names = stage.config.Load<LayoutNames>("LevelsGenerator");
    generator.startingLevelPrefabsQueue.levelPrefabs = LayoutTemplates(stage, names.startingLayouts, parts);
    generator.randomLevelPrefabsQueue.levelPrefabs = LayoutTemplates(stage, names.randomLayouts, parts);
    // Built directly and not through a prefab, so it stands in the scene before the generator
    // spawns anything.
    generator.currentLevel = BuildLayout(stage.root.AddChild(names.firstLayout),
                                         stage.config.Load<LayoutSettings>(names.firstLayout), parts);

    // The handler below is added only after the first layout exists, so the cameras have to be
    // aimed at that one by hand. Both paths dereference `cameraTarget`, which BuildLayout sets.
    AimCamerasAtRound(stage, *generator.currentLevel->cameraTarget);
    // The stage is captured by value because the handler outlives this function.
    generator.OnLevelSpawned.Add(generator, [stage](Level& level) { AimCamerasAtRound(stage, *level.cameraTarget); });
}

}  // namespace

void BuildLevel(const Stage& stage) {
    const auto foam = MakeFoamKit(stage.config);

    // Looks up the merge system, which therefore has to be on the stage already.
    stage.Add<GameManager>("GameManager").mergeSystem = stage.Get<MergeSystem>();
    stage.AddConfigured<LevelController>("LevelController");
    stage.AddConfigured<ProgressionController>("ProgressionController");
    stage.Add<LocationProgressManager>("LocationProgressManager");
    stage.AddConfigured<ThemesManager>("ThemesManager").themes = MakeThemes();
    stage.Add<BossGenerator>("BossGenerator").bossPrefabs = MakeBossTemplates(foam);
    BuildLayouts(stage, foam);
}

}  // namespace content
