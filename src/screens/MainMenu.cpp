/*
 * Wires the buttons between levels to the level controller and the other windows, and decides on
 * opening which of them are offered. The collection and tasks buttons are worked out once per
 * Open, from the current level, the unfinished tasks and the upgrades that remain; they do not
 * follow later changes while the menu stays up. The level label is not part of this and is set by
 * UpdateLevel.
 */
#include "screens/MainMenu.h"

#include <fmt/format.h>

#include "engine/canvas/Label.h"
#include "level/GameManager.h"
#include "level/Level.h"
#include "level/LevelController.h"
#include "level/destroyables/DestroyablesGenerator.h"
#include "level/input/PlayerController.h"
#include "level/layouts/LevelsGenerator.h"
#include "merge/MergeSystem.h"
#include "merge/collection/CollectionWindow.h"
#include "screens/SettingsWindow.h"
#include "screens/tasks/TasksWindow.h"
#include "ui/buttons/PlayButton.h"

namespace {

constexpr int FirstLevelWithTasks = 2;
constexpr int FirstLevelWithCollection = 3;

// True while either the level's destroyables or the merge system still has an opened item that is
// not upgraded. The merge system is not asked when the destroyables already settle it.
bool IsAnythingLeftToUpgrade() {
    return !LevelsGenerator::Instance->CurrentLevel().GetDestroyablesGenerator().AreAllOpenedItemsUpgraded() ||
           !GameManager::Instance->MergeSystem().AreAllOpenedItemsUpgraded();
}

}  // namespace

void MainMenu::OnWake() {
    Instance = *this;
    UIWindow::OnWake();
}

void MainMenu::UpdateLevel() {
    levelText->SetText(fmt::format("LEVEL {0}", LevelController::Instance->CurrentLevel()));
}

void MainMenu::SignEvents() {
    tapToPlayHolesButton->onClicked.Add(*this, &MainMenu::OnTapToPlayHolesButtonClick);
    tapToPlayStairsButton->onClicked.Add(*this, &MainMenu::OnTapToPlayStairsButtonClick);
    settingsButton->onClicked.Add(*this, &MainMenu::OnSettingsButtonClick);
    collectionButton->onClicked.Add(*this, &MainMenu::OnCollectionButtonClick);
    tasksButton->onClicked.Add(*this, &MainMenu::OnTasksButtonClick);
}

void MainMenu::RemoveEvents() {
    // Clear drops the handlers of other listeners too, not just this window's.
    tapToPlayHolesButton->onClicked.Clear();
    tapToPlayStairsButton->onClicked.Clear();
    settingsButton->onClicked.Clear();
    collectionButton->onClicked.Clear();
    tasksButton->onClicked.Clear();
}

void MainMenu::Open() {
    PlayerController::Instance->Disable();
    UpdateCollectionButton();
    UpdateTasksButton();
    LevelController::Instance->UpdateStairsModeButtonNewIcon();
}

void MainMenu::UpdateCollectionButton() {
    // With a limit of 3, level 2 has the button deactivated and its indicator hidden, even if
    // upgrades are left.
    const bool isOffered = LevelController::Instance->CurrentLevel() >= FirstLevelWithCollection;
    isOffered ? collectionButton->Activate() : collectionButton->Deactivate();
    // The upgrades are not looked up at all while the button is not offered, since the test stops
    // at isOffered.
    isOffered&& IsAnythingLeftToUpgrade() ? collectionButton->ShowIndicator() : collectionButton->HideIndicator();
}

void MainMenu::UpdateTasksButton() {
    // Level 1 never shows the button. From level 2 on it shows until the last task is completed.
    tasksButton->Object().SetActive(LevelController::Instance->CurrentLevel() >= FirstLevelWithTasks &&
                                    !TasksWindow::Instance->AllTasksCompleted());
}

void MainMenu::OnTapToPlayHolesButtonClick() {
    LevelController::Instance->StartLevelHoles();
}

void MainMenu::OnTapToPlayStairsButtonClick() {
    LevelController::Instance->StartLevelStairs();
}

void MainMenu::OnSettingsButtonClick() {
    SettingsWindow::Instance->OpenAnimated();
}

void MainMenu::OnCollectionButtonClick() {
    CollectionWindow::Instance->OpenAnimated();
}

void MainMenu::OnTasksButtonClick() {
    TasksWindow::Instance->OpenAnimated();
}
