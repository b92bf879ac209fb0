#include "content/GameScene.h"

#include "content/Cameras.h"
#include "content/RootCanvas.h"
#include "content/SharedEffects.h"
#include "content/Stage.h"
#include "content/board/Board.h"
#include "content/board/Collection.h"
#include "content/level/BuildLevel.h"
#include "content/meta/DailyRewards.h"
#include "content/meta/Quests.h"
#include "content/meta/RateUs.h"
#include "content/meta/Reminders.h"
#include "content/meta/Shop.h"
#include "content/meta/Tasks.h"
#include "content/screens/Screens.h"
#include "content/services/AdsAndAnalytics.h"
#include "content/services/CrossAppAds.h"
#include "content/services/Maintenance.h"
#include "content/sound/SoundContent.h"
#include "content/standins/StandInViews.h"
#include "foundation/currency/CurrenciesConfig.h"
#include "foundation/time/NetworkTime.h"
#include "level/CurrencyController.h"
#include "level/GameManager.h"
#include "level/Level.h"
#include "level/LevelController.h"
#include "level/ProgressionController.h"
#include "level/VibrationController.h"
#include "level/camera/CameraController.h"
#include "level/input/InputController.h"
#include "level/input/PlayerController.h"
#include "level/layouts/LevelsGenerator.h"
#include "level/sound/SoundManager.h"
#include "level/themes/ThemesManager.h"
#include "merge/MergeSystem.h"
#include "merge/NewItemWindow.h"
#include "merge/collection/CollectionWindow.h"
#include "screens/HUD.h"
#include "screens/MainMenu.h"
#include "screens/SettingsWindow.h"
#include "screens/completed/CompletedWindow.h"
#include "screens/completed/FillableReward.h"
#include "screens/daily/DailyRewardsManager.h"
#include "screens/notifications/NotificationsManager.h"
#include "screens/quests/QuestsAdapter.h"
#include "screens/quests/QuestsManager.h"
#include "services/ads/LevelPlayManager.h"
#include "services/analytics/AnalyticsMediator.h"
#include "services/application/ApplicationEventsProvider.h"
#include "services/shop/IAPManager.h"
#include "ui/effects/ParticlesController.h"
#include "ui/windows/UI.h"

namespace content {
namespace {

/// Some components read others as they wake or are enabled. The rest wake after these, from the top of the scene down.
std::vector<Component*> WakeOrder(const Stage& stage) {
    // clang-format off
    return {
        &stage.Get<GameManager>(),
        &stage.Get<CurrencyController>(),
        &stage.Get<InputController>(),
        &stage.Get<PlayerController>(),
        &stage.Get<CameraAgent>(),
        &stage.Get<CameraController>(),
        &stage.Get<UI>(),
        &stage.Get<AnalyticsMediator>(),
        &stage.Get<LevelPlayManager>(),
        // Closing itself at the start switches merge input on, so it comes before those that switch it off.
        &stage.Get<NewItemWindow>(),
        &stage.Get<LevelController>(),
        &stage.Get<ProgressionController>(),
        &stage.Get<ParticlesController>(),
        &stage.Get<SettingsWindow>(),
        &stage.Get<VibrationController>(),
        &stage.Get<HUD>(),
        &stage.Get<MainMenu>(),
        &stage.Get<CompletedWindow>(),
        &stage.Get<FillableReward>(),
        &stage.Get<CollectionWindow>(),
        &stage.Get<MergeSystem>(),
        &stage.Get<LevelsGenerator>(),
        &stage.Get<Level>(),
        &stage.Get<ThemesManager>(),
        &stage.Get<SoundManager>(),
        // The adapter listens to the level flow and the board; the manager fills the quest views as it wakes.
        &stage.Get<QuestsAdapter>(),
        &stage.Get<QuestsManager>(),
        // Each makes its popup as it wakes, and the reminder is offered on top of the rewards.
        &stage.Get<DailyRewardsManager>(),
        &stage.Get<NotificationsManager>(),
        // It puts its button into the main menu, and its video item needs the ads.
        &stage.Get<IAPManager>(),
    };
    // clang-format on
}

void BuildWalletAndDevices(const Stage& stage) {
    auto& wallet = stage.AddConfigured<CurrencyController>("CurrencyController");
    wallet.config = std::make_shared<CurrenciesConfig>(stage.config.Load<CurrenciesConfig>("CurrenciesConfig"));

    stage.AddConfigured<VibrationController>("VibrationController");
    stage.AddConfigured<NetworkTime>("NetworkTime");
    stage.Add<ApplicationEventsProvider>("ApplicationEventsProvider");
}

}  // namespace

void BuildScene(const engine::Config& config) {
    auto& scene = engine::Scene::Current();
    const Stage stage{config, scene.Root()};

    BuildWalletAndDevices(stage);

    BuildInputAndCameras(stage);

    BuildRootCanvas(stage);

    BuildAdsAndAnalytics(stage);
    BuildCrossAppAds(stage);

    BuildScreens(stage);

    BuildBoard(stage);

    BuildLevel(stage);

    BuildCollection(stage);

    BuildSharedEffects(stage);

    BuildQuests(stage);
    BuildTasks(stage);
    BuildDailyRewards(stage);
    BuildReminders(stage);
    BuildRateUs(stage);
    BuildShop(stage);

    BuildSound(stage);

    BuildMaintenance(stage);

    BuildStandInViews(stage);

    scene.Wake(WakeOrder(stage));
}

}  // namespace content
