// One row of the leaderboard: a rank, a flag and a name.
#pragma once

#include "foundation/Vocabulary.h"

class Counter;
struct PlayerInfo;

class FakeLeaderboardItem : public Component {
public:
    Ref<SceneObject> content;
    Ref<engine::Image> icon;
    Ref<engine::Label> username;
    Ref<Counter> rankCounter;
    /// Sets the player's row apart from the others.
    Ref<SceneObject> playerMark;

    Counter& RankCounter() const { return *rankCounter; }

    void Initialize(const PlayerInfo& playerInfo, int rank);
    void SetIconColor(Color color);
    /// Until the next Initialize.
    void MarkAsPlayer() { playerMark->SetActive(true); }
    void ShowContent() { content->SetActive(true); }
    void HideContent() { content->SetActive(false); }
};
