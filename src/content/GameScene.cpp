#include "content/GameScene.h"

#include "content/Stage.h"
#include "level/CurrencyController.h"

namespace content {
namespace {

/// Some components read others as they wake or are enabled. The rest wake after these, from the top of the scene down.
std::vector<Component*> WakeOrder(const Stage& stage) {
    // clang-format off
    return {
        // &stage.Get<GameManager>(),
        &stage.Get<CurrencyController>(),
        // &stage.Get<InputController>(),
        // &stage.Get<PlayerController>(),
        // &stage.Get<CameraAgent>(),
        // &stage.Get<CameraController>(),
        // &stage.Get<UI>(),
        // &stage.Get<AnalyticsMediator>(),
        // &stage.Get<LevelPlayManager>(),
        // &stage.Get<LevelController>(),
        // &stage.Get<ProgressionController>(),
        // &stage.Get<ParticlesController>(),
        // &stage.Get<SettingsWindow>(),
        // &stage.Get<VibrationController>(),
        // &stage.Get<HUD>(),
        // &stage.Get<MainMenu>(),
        // &stage.Get<NewItemWindow>(),
        // &stage.Get<CompletedWindow>(),
        // &stage.Get<CollectionWindow>(),
        // &stage.Get<MergeSystem>(),
        // &stage.Get<LevelsGenerator>(),
        // &stage.Get<Level>(),
        // &stage.Get<ThemesManager>(),
        // &stage.Get<SoundManager>(),
    };
    // clang-format on
}

}  // namespace

void BuildScene(const engine::Config& config) {
    auto& scene = engine::Scene::Current();
    const Stage stage{config, scene.Root()};

    stage.AddConfigured<CurrencyController>("CurrencyController");

    // BuildInputAndCameras(stage);

    // BuildRootCanvas(stage);

    // BuildAdsAndAnalytics(stage);

    // BuildScreens(stage);

    // BuildBoard(stage);

    // BuildLevel(stage);

    // BuildCollection(stage);

    // BuildSharedEffects(stage);

    // BuildSound(stage);

    // BuildMetaFeatures(stage);

    // BuildServices(stage);

    // BuildStandInViews(stage);

    scene.Wake(WakeOrder(stage));
}

}  // namespace content
