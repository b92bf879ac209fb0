/*
 * Leads from a finished level to the next. After the leaderboard comes the theme's progress, if a
 * theme is left to open, and then the reward, paid plain or multiplied by where the arrow stands.
 * Both buttons meet in TakeReward, which unbinds them before it pays, so a second click or a late
 * video adds nothing. The counters then run down to zero, and the end of the gold count closes the
 * window and hands the loading of the next level to the interstitial's callback.
 */
#include "screens/completed/CompletedWindow.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/canvas/Label.h"
#include "foundation/currency/CurrencyView.h"
#include "level/CurrencyController.h"
#include "level/LevelController.h"
#include "level/themes/ThemesManager.h"
#include "screens/completed/TapOnTimeView.h"
#include "screens/leaderboard/FakeLeaderboard.h"
#include "services/ads/LevelPlayManager.h"
#include "services/analytics/AnalyticsMediator.h"
#include "ui/buttons/HyperCasualButtonRewardedVideo.h"
#include "ui/effects/AttractableParticlesSystemUI.h"
#include "ui/windows/UI.h"

namespace {

constexpr float PageFadeDuration = 0.2f;
/// For the player to read the new rank.
constexpr float LeaderboardPause = 1.4f;
constexpr float CountDownDuration = 1;
/// World units to the right of the gold view.
constexpr float CoinsOffset = 0.15f;

std::string LevelTitle() {
    const auto& levels = *LevelController::Instance;
    if (levels.IsCurrentLevelIsBonus()) return "BONUS LEVEL";
    if (levels.IsCurrentLevelIsBoss()) return "BOSS LEVEL";
    return fmt::format("LEVEL {0}", levels.CurrentLevel());
}

std::string ClaimCaption(std::uint64_t multiplier) {
    return fmt::format("Claim x{0}", multiplier);
}

/// An arrow that stands in no range pays the plain reward.
std::uint64_t MultiplierOf(const TapOnTimeView& view) {
    // No range gives -1, which would become a huge number as an unsigned value; the max turns it
    // into 1, while a 3 stays 3.
    return std::max(1, view.GetCurrentMultiplier());
}

void ShowReward(CurrencyView& view, std::uint64_t amount) {
    // The amount is what a later count starts from.
    view.SetText(amount);
    // Only the visible text gets the plus sign: for 50, the label reads +50.
    view.SetText(fmt::format("+{0}", amount));
}

}  // namespace

void CompletedWindow::OnWake() {
    Instance = *this;
    UIWindowGroups::OnWake();
    // Bound once and not undone by RemoveEvents, so the callback has to check isClaimPending
    // itself.
    multiRewardButton->SetActionWhenVideoIsWatched([this] { OnMultiRewardVideoWatched(); });
}

void CompletedWindow::SignEvents() {
    nextButton->onClicked.Add(*this, &CompletedWindow::OnNextButtonClick);
    multiRewardButton->onClicked.Add(*this, &CompletedWindow::OnMultiRewardButtonClick);
}

void CompletedWindow::RemoveEvents() {
    isClaimPending = false;
    nextButton->onClicked.Clear();
    multiRewardButton->onClicked.Remove(*this, &CompletedWindow::OnMultiRewardButtonClick);
}

void CompletedWindow::Open() {
    const auto& wallet = *CurrencyController::Instance;
    levelText->SetText(LevelTitle());
    ShowGold(1);
    ShowReward(*rewardViewGems, wallet.LevelRewardGems());
    // Without gems the view is hidden, so no +0 is seen.
    rewardViewGems->Object().SetActive(wallet.LevelRewardGems() != 0);

    UI::Instance->ShowDimmer();
    multiRewardButton->ForceActivate();
    nextButton->Activate();
    multiRewardButtonMultiplier->SetText(ClaimCaption(wallet.AdRewardMultiplier()));
    tapOnTimeView->PlayArrow();

    // This passes over the theme page as well, which this class reaches only from
    // OnLeaderboardFinished.
    if (!fakeLeaderboard) return ShowRewardGroupNow();
    ShowFakeLeaderboardGroup();
    fakeLeaderboard->Play([this] { OnLeaderboardFinished(); });
}

void CompletedWindow::OnUpdate() {
    // Caption and gold follow the arrow only while the button can be used. An update that ran on
    // would write the full reward over the count to zero.
    if (!tapOnTimeView || !multiRewardButton || !multiRewardButton->isInteractive) return;

    const auto multiplier = MultiplierOf(*tapOnTimeView);
    multiRewardButton->Text().SetText(ClaimCaption(multiplier));
    ShowGold(multiplier);
}

void CompletedWindow::ShowGold(std::uint64_t multiplier) {
    ShowReward(*rewardView, CurrencyController::Instance->LevelGoldReward(multiplier));
}

void CompletedWindow::OnLeaderboardFinished() {
    const auto turnPage = [this] {
        ThemesManager::Instance->IsAllOpened() ? ShowRewardGroup() : ShowFillableRewardGroup();
    };
    // Drops a pause that is still pending, so that the page is not turned twice.
    tween::Kill(*this);
    tween::Delay(*this, LeaderboardPause, turnPage).SetId(*this).Unscaled();
}

void CompletedWindow::ShowRewardGroup() {
    ShowGroup(RewardPage, PageFadeDuration);
}

void CompletedWindow::ShowRewardGroupNow() {
    ShowGroup(RewardPage);
}

void CompletedWindow::ShowFakeLeaderboardGroup() {
    ShowGroup(LeaderboardPage);
}

void CompletedWindow::ShowFillableRewardGroup() {
    ShowGroup(FillableRewardPage, PageFadeDuration);
    ThemesManager::Instance->IncrementThemeForLevel(LevelController::Instance->CurrentLevel());
}

void CompletedWindow::OnNextButtonClick() {
    TakeReward(1);
}

void CompletedWindow::OnMultiRewardButtonClick() {
    isClaimPending = true;
    // The video's callback reads the multiplier from the arrow again, so the arrow has to stand
    // still from the click on.
    tapOnTimeView->StopArrow();
}

void CompletedWindow::OnMultiRewardVideoWatched() {
    if (!isClaimPending) return;

    TakeReward(MultiplierOf(*tapOnTimeView));
    AnalyticsMediator::Instance->SendRewardMultiplied();
}

void CompletedWindow::TakeReward(std::uint64_t multiplier) {
    RemoveEvents();
    CurrencyController::Instance->AddLevelReward(multiplier);
    LevelController::Instance->SaveThatLevelRewardIsTaken();
    // The view has been following the arrow, so after a click on the plain button it may show a
    // multiplied amount. This puts it back to what was paid, which is where the count starts.
    ShowGold(multiplier);
    OnFinishButtonClick();
    tapOnTimeView->StopArrow();
}

void CompletedWindow::OnFinishButtonClick() {
    // Forced, or the next video to load would switch the button on again.
    multiRewardButton->ForceDeactivate();
    nextButton->Deactivate();

    rewardViewGems->SetText(0, CountDownDuration);
    // The gold count alone closes the window; the gems run for the same second without a callback,
    // so a hidden gem view holds nothing up.
    rewardView->SetText(0, CountDownDuration, [this] { InvokeClose(); });
    const auto& gold = rewardView->Object();
    UI::Instance->AttractablePSGold().Play(gold.Position() + gold.Right() * CoinsOffset);
}

void CompletedWindow::InvokeClose() {
    CloseAnimated();
    UI::Instance->HideDimmer();
    LevelPlayManager::Instance->Interstitial().TryShow([] { LevelController::Instance->LoadNextLevel(); });
}
