/*
 * Carries the player through a stage: a start picks holes or stairs, the stage ends in
 * CompleteLevel or LoseLevel, and loading the next, the same or a chosen stage ends in
 * OnLevelReset. The stage number decides the kind, and the kind and the last played mode decide
 * the layout, so they are updated in that order. Between the reward and the next load,
 * isLevelEndSettled makes the save point one level ahead. SaveAll gathers the other managers'
 * saves once the first-run tutorial is completed.
 */
#include "level/LevelController.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/Log.h"
#include "level/CurrencyController.h"
#include "level/GameManager.h"
#include "level/Level.h"
#include "level/ProgressionController.h"
#include "level/boss/BossGenerator.h"
#include "level/camera/CameraController.h"
#include "level/destroyables/DestroyablesGenerator.h"
#include "level/destroyables/Gift.h"
#include "level/input/PlayerController.h"
#include "level/layouts/LevelsGenerator.h"
#include "level/themes/ThemesManager.h"
#include "merge/MergeSystem.h"
#include "merge/grid/CellsGroupLevelLimit.h"
#include "merge/grid/Grid.h"
#include "platform/Store.h"
#include "screens/GameOverWindow.h"
#include "screens/HUD.h"
#include "screens/MainMenu.h"
#include "screens/SettingsWindow.h"
#include "screens/completed/CompletedWindow.h"
#include "screens/map/MapView.h"
#include "screens/quests/QuestsManager.h"
#include "screens/tasks/TasksWindow.h"
#include "services/analytics/AnalyticsMediator.h"
#include "ui/buttons/PlayButton.h"
#include "ui/effects/AttractableParticlesSystemUI.h"
#include "ui/tutorial/TutorialViewTap.h"
#include "ui/windows/UI.h"

namespace {

constexpr auto CurrentLevelKey = "CurrentLevel";
constexpr auto StairsCounterKey = "currentStairsModeCompletedLevels";
constexpr auto LastModeKey = "IsLastPlayedModeWasStairs";
constexpr auto StairsStartedKey = "WasStairsModeStartedOnce";
constexpr auto LastCompletedLevelKey = "LastCompletedLevel";

/// Out of any player's reach. It keeps sums with a damaged save's level from overflowing.
constexpr int HighestLevel = 1'000'000'000;
constexpr int DebugLevel = 101;

using Progression = AnalyticsConfig::EventProgressionType;

// Asked for at each use rather than kept, since spawning a level may put another one in its place.
Level& Layout() {
    return LevelsGenerator::Instance->CurrentLevel();
}

// The grid must hold a group of this type under GroupId, as the result is dereferenced unchecked.
CellsGroupLevelLimit& LevelLimitedGroup() {
    const auto& grid = GameManager::Instance->MergeSystem().GetGrid();
    return *grid.GetCellsGroup(CellsGroupLevelLimit::GroupId).As<CellsGroupLevelLimit>();
}

void SendProgression(Progression progression) {
    AnalyticsMediator::Instance->SendProgressionEvent(progression, AnalyticsConfig::EventLevelType::Regular);
}

// With a period of 4, levels 4, 8 and 12 match. The test for 0 comes first because a remainder by
// 0 is undefined; forced levels count whatever the period.
bool IsOfKind(int levelNumber, int period, const std::vector<int>& forcedLevels) {
    return (period != 0 && levelNumber % period == 0) || std::ranges::count(forcedLevels, levelNumber) > 0;
}

}  // namespace

void LevelController::Describe(engine::Fields& fields) {
    fields("enableBonusLevel", enableBonusLevel);
    fields("bonusLevelEachNthLevel", bonusLevelEachNthLevel);
    fields("bonusLevelForcedLevels", bonusLevelForcedLevels);
    fields("enableBossLevel", enableBossLevel);
    fields("bossLevelEachNthLevel", bossLevelEachNthLevel);
    fields("bossLevelForcedLevels", bossLevelForcedLevels);
    fields("unlockMultiVideosCellsGroupAtLevel", unlockMultiVideosCellsGroupAtLevel);
    fields("levelsCountToUnlockStairsMode", levelsCountToUnlockStairsMode);
}

void LevelController::OnWake() {
    Instance = *this;

    const auto& saves = platform::Saves();
    // When the save yields no value, play begins at level 1, and the stairs counter below at 0.
    currentLevel = saves.GetWithin(CurrentLevelKey, 1, HighestLevel).value_or(1);
    currentStairsModeCompletedLevels =
        saves.GetWithin(StairsCounterKey, 0, std::numeric_limits<int>::max()).value_or(0);
    isLastPlayedModeWasStairs = saves.Get(LastModeKey, false);
    wasStairsModeStartedOnce = saves.Get(StairsStartedKey, false);
    lastCompletedLevel = saves.Get(LastCompletedLevelKey, 0);
    LoadTutorials();
}

void LevelController::OnEnable() {
    Gift::OnGiftPopped.Add(*this, &LevelController::OnGiftPopped);
}

void LevelController::OnDisable() {
    Gift::OnGiftPopped.Remove(*this, &LevelController::OnGiftPopped);
}

void LevelController::OnStart() {
    // SetUpLayout reads isBoss, and the filling reads isBonus, so the kind has to be known first.
    UpdateKind();
    SetUpLayout(false);
    OnPrepareLevel();
    SetCurrentLevelNumber(currentLevel);
    LevelLimitedGroup().SetLevelLimitText(unlockMultiVideosCellsGroupAtLevel);
    UpdateLevelLimitedGroup();
    SelectMainVirtualCamera();
    UpdateStairsModeButton();
}

// Saves on losing focus as well, because a mobile system can end a background app without a
// regular quit.
void LevelController::OnFocusChanged(bool hasFocus) {
    if (!hasFocus) SaveAll();
}

void LevelController::OnQuit() {
    SaveAll();
}

// The stage and its kind

bool LevelController::IsBonusLevel(int levelNumber) const {
    return enableBonusLevel && IsOfKind(levelNumber, bonusLevelEachNthLevel, bonusLevelForcedLevels);
}

bool LevelController::IsBossLevel(int levelNumber) const {
    return enableBossLevel && IsOfKind(levelNumber, bossLevelEachNthLevel, bossLevelForcedLevels);
}

void LevelController::TryToMarkAsBonus() {
    isBonus = IsBonusLevel(currentLevel);
    if (isBonus) isBoss = false;
}

void LevelController::TryToMarkAsBoss() {
    isBoss = IsBossLevel(currentLevel);
    if (isBoss) isBonus = false;
}

// The boss check runs last and so wins. With both kinds enabled and periods of 4 and 5, level 20
// is first marked as bonus, then as boss, which clears the bonus mark.
void LevelController::UpdateKind() {
    TryToMarkAsBonus();
    TryToMarkAsBoss();
}

// Numbers below 1 become 1. The kind is updated here, but the layout is not: callers set that up
// separately.
void LevelController::SetCurrentLevelNumber(int number) {
    currentLevel = std::clamp(number, 1, HighestLevel);
    UpdateKind();
    MainMenu::Instance->UpdateLevel();
    UpdateMapView();
    HUD::Instance->UpdateLevel();
}

// Goes to level 101 and uses Save, which, unlike SaveAll, does not wait for the tutorial.
void LevelController::SetDebugLevel20() {
    SetCurrentLevelNumber(DebugLevel);
    Save();
}

void LevelController::SetUpLayout(bool animate) {
    auto& level = Layout();
    // A boss overrides the last played mode and leaves both rows and stairs empty.
    if (isBoss) {
        level.SetOneHole();
        level.ClearDestroyables();
        return;
    }

    if (isLastPlayedModeWasStairs) {
        level.SetStairs();
    } else {
        level.SetFiveHoles();
    }
    // Runs in stairs mode too, where the rows are hidden, so that StartLevelHoles can show them
    // without a refill.
    level.RefillDestroyables(animate);
}

void LevelController::OnPrepareLevel() {
    isOnLevel = isLevelCompleted = isLevelFailed = false;
    PlayerController::Instance->Disable();
    MainMenu::Instance->UpdateLevel();
    UpdateMapView();
}

void LevelController::UpdateMapView() {
    MainMenu::Instance->GetMapView().Initialize(currentLevel, LevelsGenerator::Instance->StartingLevelPrefabsCount());
}

void LevelController::UpdateLevelLimitedGroup() {
    if (currentLevel < unlockMultiVideosCellsGroupAtLevel) {
        LevelLimitedGroup().LockByLevel();
    } else {
        LevelLimitedGroup().UnlockByLevel();
        SelectMainVirtualCamera();
    }
}

// The main camera needs both a level below the threshold and a group that is still locked. With a
// threshold of 50, level 49 gets it while locked; level 50 gets the far camera.
void LevelController::SelectMainVirtualCamera() {
    if (currentLevel < unlockMultiVideosCellsGroupAtLevel && LevelLimitedGroup().IsLocked()) {
        CameraController::Instance->SetMainCamera();
    } else {
        CameraController::Instance->SetFarCamera();
    }
}

// Playing a stage

void LevelController::StartLevelHoles() {
    isLastPlayedModeWasStairs = false;
    // A boss keeps its one hole. Otherwise the layout is switched just when the menu choice
    // differs from what SetUpLayout prepared.
    if (!isBoss && Layout().CurrentMode() != Level::Mode::Holes) Layout().SetFiveHoles();
    StartLevel();
}

void LevelController::StartLevelStairs() {
    isLastPlayedModeWasStairs = true;
    if (!isBoss && Layout().CurrentMode() != Level::Mode::Stairs) Layout().SetStairs();
    // Written at once on the first stairs start, without waiting for the next full save.
    if (!wasStairsModeStartedOnce) SaveThatStairsLevelWasStarted();
    StartLevel();
}

void LevelController::StartLevel() {
    isOnLevel = true;
    isLevelCompleted = isLevelFailed = false;
    if (!HUD::Instance->IsOpen()) HUD::Instance->OpenAnimated();
    PlayerController::Instance->Enable();
    SendProgression(Progression::Start);
    if (!isTutorialCompleted) StartTutorial();
    if (!isBoxesMergeTutorialCompleted) StartBoxesMergeTutorial();
    UpdateLevelLimitedGroup();
    Layout().StartGhostDrinkAdProducers();
    // The flag is read before it is cleared: a start after the Home button stays silent, and the
    // one after that raises the event again.
    if (!isLevelRestarted) OnLevelStart.Raise();
    isLevelRestarted = false;
}

void LevelController::OnGiftPopped(Gift& gift) {
    ProgressionController::Instance->AddGift();
    CurrencyController::Instance->Gems().Add(1);
    UI::Instance->AttractablePSGems().Play(gift.Object().Position(), 1);
}

// The part common to winning and losing. Rewards, windows and the round itself are left to the
// callers.
void LevelController::FinishLevel() {
    isOnLevel = false;
    PlayerController::Instance->Disable();
    Layout().StopGhostDrinkAdProducers();
}

void LevelController::CompleteLevel() {
    FinishLevel();
    isLevelCompleted = true;

    auto& wallet = *CurrencyController::Instance;
    // The rewards are set before the completed window opens, since it shows them.
    wallet.GenerateLevelReward(1);
    wallet.GenerateAdRewardMultiplier();
    if (isBoss) {
        wallet.GenerateLevelRewardGems();
    } else {
        // Clears gems left from an earlier boss, which would otherwise still stand as this level's
        // reward.
        wallet.SetLevelRewardGems(0);
    }

    CompletedWindow::Instance->OpenAnimated();
    QuestsManager::Instance->UpdateHistoryViews();
    CameraController::Instance->SetMainCameraNow();
    // Ends the round with its two waits; LoadNextLevel cuts them short through SettleRound if the
    // player moves on sooner.
    Layout().StartMerge();
    // A level resumed after a save in its completed window was counted when it first completed.
    if (lastCompletedLevel != currentLevel) {
        lastCompletedLevel = currentLevel;
        SendProgression(Progression::Complete);
        IncrementStairsModeCompletedLevels();
        OnLevelComplete.Raise();
    }
    engine::Log::Info("CompleteLevel");
}

// lastCompletedLevel stays as it is, so a later win on the same level still counts.
void LevelController::LoseLevel() {
    FinishLevel();
    isLevelFailed = true;
    GameOverWindow::Instance->OpenAnimated();
    SendProgression(Progression::Fail);
    OnLevelFail.Raise();
}

// From one stage to the next

void LevelController::SaveThatLevelRewardIsTaken() {
    // Must precede the save: it sets the flag that makes Save write the next level.
    SettleLevelEnd();
    SaveAll();
}

void LevelController::SettleLevelEnd() {
    // Both taking the reward and loading the next level come here. The exchange lets the first
    // call through and turns later ones away, so a boss is not counted twice.
    if (std::exchange(isLevelEndSettled, true)) return;

    ProgressionController::Instance->SettleGoal();
    if (isBoss) BossGenerator::Instance->IncrementCounter();
}

void LevelController::LoadNextLevel() {
    Layout().SettleRound();
    // Comes before the number changes, because isBoss must still describe the level just finished.
    SettleLevelEnd();
    SetCurrentLevelNumber(currentLevel + 1);
    LevelsGenerator::Instance->SpawnNextLevel();
    OnLevelReset();
}

// The stage number is left alone, so the same level is set up again even though SpawnNextLevel is
// called.
void LevelController::RestartLevel() {
    Layout().SettleRound();
    HUD::Instance->BossTapView().HideNow();
    HUD::Instance->HomeButton().Activate();
    LevelsGenerator::Instance->SpawnNextLevel();
    OnLevelReset();
}

void LevelController::LoadLevel(int levelIndex) {
    Layout().SettleRound();
    // Settles the goal directly instead of through SettleLevelEnd, so a jump does not advance the
    // boss counter.
    ProgressionController::Instance->SettleGoal();
    // The index counts from 0: index 4 gives level 5. Limiting it before adding 1 keeps the
    // largest int from overflowing.
    SetCurrentLevelNumber(std::min(levelIndex, HighestLevel) + 1);
    LevelsGenerator::Instance->SpawnStartingLevel(levelIndex);
    OnLevelReset();
}

void LevelController::OnLevelReset() {
    // Cleared before the SaveAll below. Were it still set, a freshly loaded level 8 would be saved
    // as 9.
    isLevelEndSettled = false;
    UpdateMapView();
    MainMenu::Instance->OpenAnimated();
    PlayerController::Instance->Disable();
    ProgressionController::Instance->RebuildGiftBar();
    // Before the refill, or the new attempt would start with the rows that the last one had worn down.
    ProgressionController::Instance->SetTriesCount(0);
    Layout().ResetFoam();
    ResetStage();
    QuestsManager::Instance->ClearHistory();
    // Comes last, so the save holds the new stage with its refilled rows and cleared history.
    SaveAll();
}

void LevelController::ResetStage() {
    HUD::Instance->ShowButtons();
    SetUpLayout(true);
}

// The stairs mode

void LevelController::IncrementStairsModeCompletedLevels() {
    // Counting stops at the threshold: with 10 levels required, the tenth completion unlocks the
    // mode and later ones change nothing.
    if (IsStairsModeUnlocked()) return;

    ++currentStairsModeCompletedLevels;
    UpdateStairsModeButton();
}

void LevelController::UnlockStairsMode() {
    // Raises the counter to the threshold, which is all that IsStairsModeUnlocked looks at.
    currentStairsModeCompletedLevels = levelsCountToUnlockStairsMode;
    platform::Saves().Set(StairsCounterKey, currentStairsModeCompletedLevels);
    UpdateStairsModeButton();
}

void LevelController::UpdateStairsModeButton() {
    auto& button = MainMenu::Instance->TapToPlayStairsButton();
    if (IsStairsModeUnlocked()) {
        button.Unlock();
        UpdateStairsModeButtonNewIcon();
    } else {
        // Passes the levels still to go: 10 required and 3 completed gives 7.
        button.Lock(levelsCountToUnlockStairsMode - currentStairsModeCompletedLevels);
    }
}

void LevelController::UpdateStairsModeButtonNewIcon() {
    auto& button = MainMenu::Instance->TapToPlayStairsButton();
    // The icon shows from the unlock until the first stairs start.
    if (IsStairsModeUnlocked() && !wasStairsModeStartedOnce) {
        button.ShowNewIcon();
    } else {
        button.HideNewIcon();
    }
}

// Saving

void LevelController::SaveThatStairsLevelWasStarted() {
    wasStairsModeStartedOnce = true;
    platform::Saves().Set(StairsStartedKey, true);
}

void LevelController::Save() const {
    // With the reward of level 7 taken, 8 is stored while currentLevel is still 7, so a relaunch
    // goes on with 8. The highest level stays where it is.
    platform::Saves().Set(CurrentLevelKey, isLevelEndSettled ? std::min(currentLevel + 1, HighestLevel) : currentLevel);
    platform::Saves().Set(LastCompletedLevelKey, lastCompletedLevel);
    platform::Saves().Set(StairsCounterKey, currentStairsModeCompletedLevels);
    platform::Saves().Set(LastModeKey, isLastPlayedModeWasStairs);
}

void LevelController::SaveAll() const {
    // Leaving during the first-run tutorial therefore stores none of the state below.
    if (!isTutorialCompleted) return;

    Save();
    GameManager::Instance->MergeSystem().Save();
    CurrencyController::Instance->Save();
    ProgressionController::Instance->Save();
    QuestsManager::Instance->Save();
    BossGenerator::Instance->Save();
    Layout().GetDestroyablesGenerator().Save();
    ThemesManager::Instance->Save();
    TasksWindow::Instance->Save();
    SettingsWindow::Instance->Save();
}
