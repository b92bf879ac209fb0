#include "screens/tasks/TasksWindow.h"

#include <algorithm>

#include <fmt/format.h>

#include "level/CurrencyController.h"
#include "level/GameManager.h"
#include "level/input/PlayerController.h"
#include "merge/MergeSystem.h"
#include "merge/pocket/Pocket.h"
#include "platform/Store.h"
#include "screens/MainMenu.h"
#include "screens/tasks/TaskViewItem.h"
#include "services/analytics/AnalyticsMediator.h"
#include "ui/buttons/HyperCasualButton.h"
#include "ui/effects/AttractableParticlesSystemUI.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/windows/UI.h"

namespace {

constexpr auto SaveKey = "tasks";
constexpr int FinalRewardDrinkLevel = 1;
constexpr int FinalRewardDrinks = 10;
constexpr std::uint64_t FinalRewardGems = 10;

}  // namespace

void TasksWindow::OnWake() {
    Instance = *this;
    UIWindow::OnWake();
    TaskViewItem::OnReward.Add(*this, &TasksWindow::OnTaskRewarded);
}

void TasksWindow::OnStart() {
    UIWindow::OnStart();
    Load();
}

void TasksWindow::Load() {
    const auto completed = platform::Saves().Get<std::vector<int>>(SaveKey, {}, taskItems.size());
    for (const auto& task : taskItems) {
        task->Initialize();
        std::ranges::find(completed, task->Id()) != completed.end() ? task->MarkCompleted() : task->MarkUncompleted();
    }
    isLoaded = true;

    if (AllTasksCompleted()) {
        MarkFinished();
    } else {
        finalRewardCheckmark->SetActive(false);
    }
    UpdateProgress();
}

void TasksWindow::OnDestroy() {
    UIWindow::OnDestroy();
    TaskViewItem::OnReward.Remove(*this, &TasksWindow::OnTaskRewarded);
}

bool TasksWindow::AllTasksCompleted() const {
    return std::ranges::all_of(taskItems, [](const auto& task) { return task->IsCompleted(); });
}

int TasksWindow::CompletedTasksCount() const {
    return static_cast<int>(std::ranges::count_if(taskItems, [](const auto& task) { return task->IsCompleted(); }));
}

void TasksWindow::Save() const {
    // Before the first frame nothing has been read, and an empty list would wipe out what was.
    if (!isLoaded) return;

    std::vector<int> completed;
    for (const auto& task : taskItems) {
        if (task->IsCompleted()) completed.push_back(task->Id());
    }
    platform::Saves().Set(SaveKey, completed);
}

void TasksWindow::UpdateProgress() {
    const int count = static_cast<int>(taskItems.size());
    const int completed = CompletedTasksCount();
    progressBar->SetText(fmt::format("{0} / {1}", completed, count));
    progressBar->UpdateFillNow(count == 0 ? 1.0f : static_cast<float>(completed) / static_cast<float>(count));
}

void TasksWindow::MarkFinished() {
    MainMenu::Instance->TasksButton().Object().SetActive(false);
    finalRewardCheckmark->SetActive(true);
}

void TasksWindow::OnTaskRewarded() {
    UpdateProgress();
    AnalyticsMediator::Instance->SendShareTaskCompleted();
    if (!AllTasksCompleted()) return;

    GetFinalReward();
    MarkFinished();
}

void TasksWindow::GetFinalReward() {
    auto& pocket = GameManager::Instance->MergeSystem().GetPocket();
    for (int drink = 0; drink < FinalRewardDrinks; ++drink) pocket.AddSilent(FinalRewardDrinkLevel);
    pocket.UpdateViews();

    CurrencyController::Instance->Gems().Add(FinalRewardGems);
    UI::Instance->AttractablePSGems().Play(finalRewardGroup->Position(), static_cast<int>(FinalRewardGems));

    // The pocket is saved at once, so the tasks and the wallet go with it: after a crash the last task would be open
    // again, and pay the bonus twice.
    pocket.Save();
    Save();
    CurrencyController::Instance->Save();
}

// Opening and closing

void TasksWindow::SignEvents() {
    closeButton->onClicked.Add(*this, &TasksWindow::OnCloseButtonClick);
    PlayerController::Instance->OnActivityChanged.Add(*this, &TasksWindow::OnControlsChanged);
}

void TasksWindow::RemoveEvents() {
    closeButton->onClicked.Remove(*this, &TasksWindow::OnCloseButtonClick);
    if (PlayerController::Instance)
        PlayerController::Instance->OnActivityChanged.Remove(*this, &TasksWindow::OnControlsChanged);
}

void TasksWindow::Open() {
    auto& gate = *PlayerController::Instance;
    const bool wasEnabled = gate.IsEnabled();
    // Marked open only afterwards, so that the window does not take its own switching off for a change to put back.
    gate.Disable();
    wereControlsEnabledOnOpen = wasEnabled;
    isOpen = true;
}

void TasksWindow::Close() {
    // Closing at start-up, when the window was never open, leaves the board's input to the others.
    if (!isOpen) return;

    isOpen = false;
    wereControlsEnabledOnOpen ? PlayerController::Instance->Enable() : PlayerController::Instance->Disable();
}

void TasksWindow::OnControlsChanged(bool areEnabled) {
    if (isOpen) wereControlsEnabledOnOpen = areEnabled;
}

void TasksWindow::OnCloseButtonClick() {
    MainMenu::Instance->OpenAnimated();
    closeButton->onClicked.Remove(*this, &TasksWindow::OnCloseButtonClick);
}
