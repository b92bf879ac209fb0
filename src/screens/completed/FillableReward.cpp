/*
 * Shows a fill level as a picture and a percentage, and swaps the buttons at full: below 1 there
 * is the ok button, from 1 on the get and skip buttons replace it. SetFillNow and the timed
 * SetFill both end in UpdateButtons, which acts only on a change, so OnCompleted is raised once on
 * the way up and not again until the state has gone back.
 */
#include "screens/completed/FillableReward.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/render/Sprite.h"
#include "level/themes/ThemesManager.h"
#include "screens/completed/CompletedWindow.h"
#include "ui/buttons/HyperCasualButtonRewardedVideo.h"

void FillableReward::OnEnable() {
    okButton->onClicked.Add(*this, &FillableReward::OnOkButtonClick);
    skipButton->onClicked.Add(*this, &FillableReward::OnOkButtonClick);
}

void FillableReward::RemoveEvents() {
    okButton->onClicked.RemoveAll(*this);
    skipButton->onClicked.RemoveAll(*this);
}

void FillableReward::ResetFill() {
    SetFillNow(0);
    // Called directly because UpdateButtons skips an unchanged state: isCompleted starts as false,
    // so the first reset would otherwise leave the buttons as they were.
    SetCompleted(false);
}

void FillableReward::SetFill(float amount) {
    imageFill->SetFillAmount(amount);
    // 0.456 reads 46%, and 0.05 is padded to 05%.
    progressText->SetText(fmt::format("{0:02}%", std::lround(amount * 100)));
}

void FillableReward::SetFillNow(float amount) {
    // A running tween would otherwise overwrite the amount on its next step.
    fillTween.Kill();
    SetFill(amount);
    UpdateButtons(amount);
}

void FillableReward::SetFill(float amount, float duration, float delay) {
    fillTween.Kill();
    fillTween = tween::Value(*this, imageFill->FillAmount(), amount, duration, [this](float now) { SetFill(now); })
                    .SetDelay(delay)
                    .SetEase(Ease::Linear)
                    .Unscaled();
    // Goes by the target and not by the present fill, so OnCompleted can be raised before the
    // delay is over.
    UpdateButtons(amount);
}

void FillableReward::SetImage(const engine::SpritePtr& sprite) {
    imageBg->SetSprite(sprite);
    imageFill->SetSprite(sprite);
    // A null sprite has no size to read, so the old ratio stays.
    if (sprite) aspectRatioFitter->SetRatio(sprite->Size().x / sprite->Size().y);
}

void FillableReward::SetActionOnVideoWatched(Callback action) {
    getButton->SetActionWhenVideoIsWatched(std::move(action));
}

void FillableReward::UpdateButtons(float amount) {
    if (const bool isFull = amount >= 1; isFull != isCompleted) SetCompleted(isFull);
}

void FillableReward::SetCompleted(bool completed) {
    okButton->Object().SetActive(!completed);
    getButton->Object().SetActive(completed);
    skipButton->Object().SetActive(completed);
    isCompleted = completed;
    if (completed) OnCompleted.Raise();
}

void FillableReward::OnOkButtonClick() {
    CompletedWindow::Instance->ShowRewardGroupNow();
    ThemesManager::Instance->TryToSkipCurrentTheme();
    OnOkButtonClicked.Raise();
    RemoveEvents();
}
