/*
 * Takes a row from click to payment and shows its state. The share's answer enters through
 * Complete, which pays and then shows success, or through Fail, which shows the failure and later
 * offers the task again. `isCompleted` guards the payment, and showing a result or reopening the
 * row first stops the row's pending tweens.
 */
#include "screens/tasks/TaskViewItem.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "foundation/currency/CurrenciesConfig.h"
#include "level/CurrencyController.h"
#include "ui/buttons/HyperCasualButton.h"
#include "ui/effects/AttractableParticlesSystemUI.h"
#include "ui/windows/UI.h"

namespace {

constexpr float FailureShowTime = 1;

}  // namespace

void TaskViewItem::OnEnable() {
    button->onClicked.Add(*this, &TaskViewItem::OnClick);
}

void TaskViewItem::OnDisable() {
    button->onClicked.Remove(*this, &TaskViewItem::OnClick);
}

void TaskViewItem::OnDestroy() {
    // A failure's delayed call holds a bare `this`, so it must not outlive the row.
    tween::Kill(*this);
}

void TaskViewItem::Initialize() {
    const bool isCurrency = data.CurrentRewardType != TaskData::RewardType::Item;
    rewardIcon->Object().SetActive(isCurrency);
    if (isCurrency) {
        const auto currency =
            data.CurrentRewardType == TaskData::RewardType::Gold ? CurrencyId::Bills : CurrencyId::Gems;
        rewardIcon->SetSprite(CurrencyController::Instance->Config().IconOf(currency));
    }
    rewardText->SetText(std::to_string(data.Reward));
}

void TaskViewItem::GetReward() {
    // Two shares of one row may both succeed; the second answer pays nothing.
    if (isCompleted) return;

    const Vector3 from = rewardIcon->Object().Position();
    switch (data.CurrentRewardType) {
        case TaskData::RewardType::Gold:
            CurrencyController::Instance->Gold().Add(data.Reward);
            UI::Instance->AttractablePSGold().Play(from);
            break;
        case TaskData::RewardType::Gems:
            CurrencyController::Instance->Gems().Add(data.Reward);
            UI::Instance->AttractablePSGems().Play(from);
            break;
        case TaskData::RewardType::Item: break;
    }
    // Set before the event: TasksWindow counts and saves completed rows in its handler, and would
    // otherwise miss this one.
    isCompleted = true;
    OnReward.Raise();
}

void TaskViewItem::Complete() {
    GetReward();
    MarkCompleted();
}

void TaskViewItem::Fail() {
    // A late failure, after the same task has already been shared once, takes nothing back.
    if (isCompleted) return;

    ShowResult(false);
    // Comes after ShowResult, which would kill this delay along with the older ones.
    tween::Delay(*this, FailureShowTime, [this] { MarkUncompleted(); }).Unscaled();
}

void TaskViewItem::MarkCompleted() {
    isCompleted = true;
    ShowResult(true);
}

void TaskViewItem::MarkUncompleted() {
    tween::Kill(*this);
    isCompleted = false;
    rewardGroup->SetActive(true);
    rewardResultGroup->SetActive(false);
    button->Activate();
}

void TaskViewItem::ShowResult(bool isSuccess) {
    // A success can arrive while a failure is still on show. Without this, the failure's delay
    // would reopen the paid row and let it pay again.
    tween::Kill(*this);
    rewardGroup->SetActive(false);
    rewardResultGroup->SetActive(true);
    successIcon->Object().SetActive(isSuccess);
    failureIcon->Object().SetActive(!isSuccess);
    button->Deactivate();
}
