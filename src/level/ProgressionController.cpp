/*
 * Counts popped gifts towards the level's goal and works out how many objects the level gets. The
 * last gift finishes the level and, after a real-time delay, leads to a window for the next
 * level's object or, if there is none, to an interstitial. Claiming in the window or the
 * interstitial's callback then completes the level. The gift count is saved and stays at the goal
 * meanwhile, so OnStart can pick up an interrupted ending. The rounds tried live only in memory
 * and lower the object count.
 */
#include "level/ProgressionController.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "level/Level.h"
#include "level/LevelController.h"
#include "level/destroyables/Booster.h"
#include "level/destroyables/DestroyablesGenerator.h"
#include "level/layouts/LevelsGenerator.h"
#include "merge/NewItemWindow.h"
#include "merge/collection/CollectionWindow.h"
#include "platform/Store.h"
#include "screens/HUD.h"
#include "services/ads/LevelPlayInterstitial.h"
#include "services/ads/LevelPlayManager.h"
#include "services/analytics/AnalyticsMediator.h"
#include "ui/widgets/CollectableProgressBar.h"

namespace {

constexpr auto GiftsKey = "currentGiftsCount";

constexpr float AnnouncementDelay = 1;
/// Every round after these takes one object off each row.
constexpr int RoundsAtFullHeight = 3;
/// No player's level comes near it, but a damaged save's could otherwise ask for billions.
constexpr std::int64_t MostObjectsPerRow = 2000;

// Rules match one exact level, not a range. If two rules name the same level, the first in the
// list wins.
std::optional<int> CountFor(int level, const std::vector<ProgressionController::CountRule>& rules) {
    const auto rule = std::ranges::find(rules, level, &ProgressionController::CountRule::level);
    return rule == rules.end() ? std::nullopt : std::optional(rule->count);
}

DestroyablesGenerator& Catalogue() {
    return LevelsGenerator::Instance->CurrentLevel().GetDestroyablesGenerator();
}

// The level is completed from the window's claim button, so the sequence of the level's end rests
// here until the player claims.
void Claim(int id) {
    CollectionWindow::Instance->MarkCandyUnlocked(id);
    LevelController::Instance->CompleteLevel();
}

// The window stays open after an upgrade and shows the new state and reward; the level still waits
// for the claim.
void Upgrade(int id, std::uint64_t upgradedReward) {
    Catalogue().UpgradeItem(id);

    auto& window = *NewItemWindow::Instance;
    window.ShowUpgradeState(true);
    window.ShowPriceInfo(upgradedReward);
    AnalyticsMediator::Instance->SendCandyUpgraded();
}

// Boosters are described by their text and a range bonus, everything else by its reward and an
// income bonus.
void ShowWhatItDoes(const Prefab<Destroyable>& object) {
    auto& window = *NewItemWindow::Instance;
    if (const auto booster = object.As<Booster>()) {
        window.ShowTextInfo(booster->Description());
        window.SetUpgradeButtonInfoText("PERMANENT RANGE <color=yellow><b>X2</b></color>");
    } else {
        window.ShowPriceInfo(object->Reward());
        window.SetUpgradeButtonInfoText("PERMANENT INCOME <color=yellow><b>X2</b></color>");
    }
}

}  // namespace

void ProgressionController::CountRule::Describe(engine::Fields& fields) {
    fields("level", level);
    fields("count", count);
    fields.Require(count >= 0, "count", "must not be negative");
}

void ProgressionController::Describe(engine::Fields& fields) {
    fields("giftsRules", giftsRules);
    fields("destroyablesCountRules", destroyablesCountRules);
    fields("initialGiftsCount", initialGiftsCount);
    fields("initialDestroyablesCount", initialDestroyablesCount);
}

void ProgressionController::OnWake() {
    Instance = *this;
    Load();
}

void ProgressionController::OnStart() {
    RebuildGiftBar();
    if (IsGoalReached()) {
        // Shares its id with AddGift's delay, which kills it before scheduling another. Two
        // announcements therefore never wait side by side.
        tween::Delay(*this, AnnouncementDelay, [this] { ResumeAtGoal(); }).SetId(*this).Unscaled();
    }
}

void ProgressionController::Load() {
    // The upper limit is one below the largest int, so that the next gift can still be added
    // without overflow. A save without a usable value starts at 0.
    currentGiftsCount = platform::Saves().GetWithin(GiftsKey, 0, std::numeric_limits<int>::max() - 1).value_or(0);
}

void ProgressionController::Save() const {
    platform::Saves().Set(GiftsKey, currentGiftsCount);
}

int ProgressionController::GetGiftsCountFor(int level) const {
    // With the default pair (3, 4) and no rule, level 6 asks for 3 gifts and level 7 for 4.
    return CountFor(level, giftsRules).value_or(level % 2 == 0 ? initialGiftsCount.x : initialGiftsCount.y);
}

int ProgressionController::GetDestroyablesCountFor(int level) const {
    // A rule's count is returned as it stands, without easing and without the limit below.
    if (const auto count = CountFor(level, destroyablesCountRules)) return *count;

    // With the default of 6, level 10 gives 16 objects through the third try. At five tries the
    // easing is 2 and the result 14. The sum is done in 64 bits, so extreme values reach the clamp
    // without overflowing, and many tries stop at 0.
    const std::int64_t easing = std::max(0, triesCount - RoundsAtFullHeight);
    return static_cast<int>(std::clamp<std::int64_t>(level - easing + initialDestroyablesCount, 0, MostObjectsPerRow));
}

void ProgressionController::RebuildGiftBar() const {
    auto& bar = HUD::Instance->GetCollectableProgressBar();
    bar.CreateItems(GetGiftsCountFor(LevelController::Instance->CurrentLevel()));
    bar.UpdateItems(currentGiftsCount);
}

void ProgressionController::AddGift() {
    auto& flow = *LevelController::Instance;
    // Gifts popped outside a running level do not count. IsGoalReached compares for equality, so
    // extra gifts would carry the count past the goal.
    if (!flow.IsOnLevel()) return;

    ++currentGiftsCount;
    auto& bar = HUD::Instance->GetCollectableProgressBar();
    bar.UpdateItems(currentGiftsCount);
    bar.PopupLastCollected();
    if (currentGiftsCount < GetGiftsCountFor(flow.CurrentLevel())) return;

    flow.FinishLevel();
    tween::Kill(*this);
    tween::Delay(*this, AnnouncementDelay, [this] { AnnounceNextObject(); }).SetId(*this).Unscaled();
}

void ProgressionController::SettleGoal() {
    if (IsGoalReached()) currentGiftsCount = 0;
}

bool ProgressionController::IsGoalReached() const {
    // A goal of 0 is treated as 1: AddGift finishes such a level with its first gift, which leaves
    // the count at 1. It also keeps a fresh count of 0 from passing as a reached goal.
    return currentGiftsCount == std::max(1, GetGiftsCountFor(LevelController::Instance->CurrentLevel()));
}

// Everything is checked again because the level can change during the delay. FinishLevel is called
// only if the level is still being played.
void ProgressionController::ResumeAtGoal() {
    auto& flow = *LevelController::Instance;
    // A boss level has no gifts, so a count there was carried from elsewhere.
    if (!IsGoalReached() || flow.IsCurrentLevelIsBoss() || flow.IsLevelCompleted()) return;

    if (flow.IsOnLevel()) flow.FinishLevel();
    AnnounceNextObject();
}

void ProgressionController::AnnounceNextObject() {
    // The object belongs to the level after this one, because CompleteLevel has not run yet.
    const int nextLevel = LevelController::Instance->CurrentLevel() + 1;
    const auto object = Catalogue().GetDestroyablePrefab(nextLevel);
    if (!object) {
        LevelPlayManager::Instance->Interstitial().TryShow([] { LevelController::Instance->CompleteLevel(); });
        return;
    }

    // A newly announced booster is certain to be requested for the next fill; other objects are
    // left to the usual choice.
    if (object.As<Booster>()) Catalogue().SetDestroyablePrefabToForcefullySpawnAtNextFill(object);
    OpenNewItemWindow(object, nextLevel);
}

void ProgressionController::OpenNewItemWindow(const Prefab<Destroyable>& object, int level) {
    const int id = object->Id();
    const bool isUpgraded = Catalogue().IsItemUpgraded(id);
    const Callback claim = [id] { Claim(id); };
    // The id and the reward are copied into the callbacks, which run later, when the player
    // presses a button.
    const Callback upgrade = [id, reward = object->UpgradedReward()] { Upgrade(id, reward); };

    auto& window = *NewItemWindow::Instance;
    // An upgraded object gets an empty callback, so it cannot be upgraded a second time from this
    // window.
    window.SetData(object->Model(), fmt::format("NEW LEVEL {0} ITEM UNLOCKED!", level), NewItemWindow::DefaultScale,
                   claim, isUpgraded ? Callback() : upgrade);
    ShowWhatItDoes(object);
    if (const auto upgradeable = object.As<DestroyableUpgradeable>()) window.SetDestroyable(*upgradeable);
    window.ShowUpgradeButton();
    window.SetUpgradeButtonText("UPGRADE");
    window.MakeClaimButtonSmall();
    window.ResetClaimButtonText();
    window.OpenAnimated();

    window.ShowUpgradeState(isUpgraded);
}
