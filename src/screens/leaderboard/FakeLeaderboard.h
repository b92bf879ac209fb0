// A leaderboard of invented players, in which the player climbs a few places after every level.
#pragma once

#include <vector>

#include "foundation/Vocabulary.h"
#include "screens/leaderboard/LeaderBoardData.h"

class FakeLeaderboardItem;

class FakeLeaderboard : public Component {
public:
    static constexpr auto saveKey = "fake.lb.rank";

    LeaderBoardData data;
    /// Best rank first; at least three.
    std::vector<Ref<FakeLeaderboardItem>> items;
    /// Stands still in front of the scrolling list. It is shown and hidden through its parent.
    Ref<FakeLeaderboardItem> frontPlayerItem;
    Ref<engine::ScrollView> scrollRect;

    /// Until a rank has been stored, every call draws a new one.
    int CurrentRank() const;
    int PreviousRank() const { return previousRank; }
    void ResetRank();

    /// Stores the new rank and prepares the rows for it.
    void Initialize() { Initialize(isUp); }
    void Initialize(bool climbs);
    void Play(Callback onComplete);
    void Play(bool climbs, Callback onComplete);

    void Show();
    void Hide();

private:
    void OnWake() override { initialScale = Object().LocalScale(); }

    int RandomInitialRank() const;
    int NextRank() const;
    void ShowPlayerIn(FakeLeaderboardItem& item, int rank) const;
    void ScaleTo(Vector3 scale, float duration);

    Ref<FakeLeaderboardItem> targetPlayerItem;
    Vector3 initialScale{1};
    int previousRank = 0;
    bool isInitialized = false;
    bool isUp = true;
};
