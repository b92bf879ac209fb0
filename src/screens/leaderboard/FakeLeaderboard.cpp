/*
 * Moves the player's stored rank by a random step and animates the change. Initialize stores the
 * new rank, fills the rows around it and sets the scroll to its start; Play then scrolls the list
 * while the front row counts from the old rank to the new one. The player's row in the list stays
 * hidden until the scroll ends, when it takes over from the front row. After that isInitialized is
 * false, so the next Play prepares a further step.
 */
#include "screens/leaderboard/FakeLeaderboard.h"

#include <algorithm>

#include "engine/canvas/ScrollView.h"
#include "engine/math/Random.h"
#include "platform/Store.h"
#include "screens/leaderboard/Counter.h"
#include "screens/leaderboard/FakeLeaderboardItem.h"

namespace {

/// Leaves room to number the rows below it.
constexpr std::int64_t WorstRank = 2'000'000'000;
/// Between the player's row and the end of the list at which the scroll stops.
constexpr int RowsBeyondPlayer = 2;
/// The share of the list that the scroll passes.
constexpr float ScrollDistance = 0.75f;

int ToRank(std::int64_t number) {
    return static_cast<int>(std::clamp<std::int64_t>(number, 1, WorstRank));
}

}  // namespace

int FakeLeaderboard::CurrentRank() const {
    const auto& preferences = platform::Preferences();
    if (!preferences.Has(saveKey)) return ToRank(RandomInitialRank());
    // A rank that cannot be used is refused with a line and taken as the best, where a rank below it would have ended.
    return ToRank(preferences.GetWithin<std::int64_t>(saveKey, 1, WorstRank).value_or(1));
}

void FakeLeaderboard::ResetRank() {
    platform::Preferences().Set(saveKey, RandomInitialRank());
}

int FakeLeaderboard::RandomInitialRank() const {
    return engine::Random::Range(data.MinInitialRank(), data.MaxInitialRank());
}

int FakeLeaderboard::NextRank() const {
    // In 64 bits, 2,000,000,000 plus a large step does not overflow before ToRank limits it. A
    // climb of 5 from rank 3 gives -2 and ends at 1.
    const std::int64_t step = data.RandomRankDecrement();
    return ToRank(isUp ? previousRank - step : previousRank + step);
}

void FakeLeaderboard::Initialize(bool climbs) {
    isUp = climbs;
    // Read before the new rank is stored, since afterwards CurrentRank returns the new one.
    previousRank = CurrentRank();
    const int rank = NextRank();
    platform::Preferences().Set(saveKey, rank);

    const int rowCount = static_cast<int>(items.size());
    // Rows count from 0. With 10 rows and rank 50, a climb puts the player in row 2, so the ranks
    // run from 48 to 57; a drop uses row 7 and they run from 43 to 52. At rank 2 the limit of rank
    // - 1 gives row 1, so the top row is rank 1 and not 0.
    const int playerRow = std::min(isUp ? RowsBeyondPlayer : rowCount - 1 - RowsBeyondPlayer, rank - 1);
    const auto players = data.CreatePlayerInfos(rowCount);
    for (int row = 0; row < rowCount; ++row) {
        items[row]->Initialize(players[row], rank - playerRow + row);
        // The row may have been the player's last time.
        items[row]->SetIconColor(engine::colors::White);
        items[row]->ShowContent();
    }

    targetPlayerItem = items.at(playerRow);
    ShowPlayerIn(*targetPlayerItem, rank);
    targetPlayerItem->HideContent();
    frontPlayerItem->Object().Parent()->SetActive(true);
    ShowPlayerIn(*frontPlayerItem, previousRank);

    // A climb scrolls from 0.25 to 1 and a drop from 0.75 to 0.
    scrollRect->SetVerticalNormalizedPosition(isUp ? 1 - ScrollDistance : ScrollDistance);
    isInitialized = true;
}

void FakeLeaderboard::ShowPlayerIn(FakeLeaderboardItem& item, int rank) const {
    item.Initialize({isUp ? data.rankUpSprite : data.rankDownSprite, data.PlayerName()}, rank);
    item.SetIconColor(isUp ? data.rankUpColor : data.rankDownColor);
    item.MarkAsPlayer();
}

void FakeLeaderboard::Play(Callback onComplete) {
    Play(isUp, std::move(onComplete));
}

void FakeLeaderboard::Play(bool climbs, Callback onComplete) {
    // Each Initialize stores another rank, so a board already prepared for this direction is not
    // prepared again.
    if (!isInitialized || climbs != isUp) Initialize(climbs);

    const float duration = data.rankCounterAnimationDuration;
    const auto scroll = [this](float position) { scrollRect->SetVerticalNormalizedPosition(position); };
    tween::Kill(*scrollRect);
    tween::Value(*this, scrollRect->VerticalNormalizedPosition(), isUp ? 1 : 0, duration, scroll)
        .SetId(*scrollRect)
        .OnComplete([this, onComplete = std::move(onComplete)] {
            targetPlayerItem->ShowContent();
            frontPlayerItem->Object().Parent()->SetActive(false);
            isInitialized = false;
            if (onComplete) onComplete();
        });
    // The new rank is already stored, so CurrentRank is the target here; the shared duration lets
    // count and scroll end together.
    frontPlayerItem->RankCounter().SetCount(CurrentRank(), duration);
}

void FakeLeaderboard::Show() {
    ScaleTo(initialScale, data.PopupShowAnimationDuration());
}

void FakeLeaderboard::Hide() {
    ScaleTo(Vector3(0), data.PopupHideAnimationDuration());
}

void FakeLeaderboard::ScaleTo(Vector3 scale, float duration) {
    tween::Kill(Object());
    tween::Scale(Object(), scale, duration);
}
