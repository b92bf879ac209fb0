// The settings of the simulated leaderboard, and the maker of its invented players.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Handles.h"
#include "foundation/Vocabulary.h"

struct PlayerInfo {
    engine::SpritePtr country;
    std::string username;
};

class LeaderBoardData {
public:
    std::string playerName;
    /// One name per line.
    std::string usernamesText;
    std::vector<engine::SpritePtr> countries;
    engine::SpritePtr rankUpSprite;
    Color rankUpColor;
    engine::SpritePtr rankDownSprite;
    Color rankDownColor;
    float rankCounterAnimationDuration = 0;
    float popupAppearDuration = 0;
    float popupDisappearDuration = 0;
    /// The maximum is excluded.
    int minInitialRankPosition = 1;
    int maxInitialRankPosition = 1;
    /// The places climbed per level lie between the two, in either order.
    Vector2Int rankDecrement;

    void Describe(engine::Fields& fields);

    const std::string& PlayerName() const { return playerName; }
    float PopupShowAnimationDuration() const { return popupAppearDuration; }
    float PopupHideAnimationDuration() const { return popupDisappearDuration; }
    int MinInitialRank() const { return minInitialRankPosition; }
    int MaxInitialRank() const { return maxInitialRankPosition; }
    Vector2Int RankDecrement() const { return rankDecrement; }

    int RandomRankDecrement() const;
    PlayerInfo CreatePlayerInfo();
    /// The rows of one screen: no name comes twice until every name has come. One draw for each name and each flag,
    /// as for one player.
    std::vector<PlayerInfo> CreatePlayerInfos(int count);

private:
    std::vector<std::string> _usernames;
};
