/*
 * Fills a row at once, without counting up to the rank.
 */
#include "screens/leaderboard/FakeLeaderboardItem.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "screens/leaderboard/Counter.h"
#include "screens/leaderboard/LeaderBoardData.h"

void FakeLeaderboardItem::Initialize(const PlayerInfo& playerInfo, int rank) {
    icon->SetSprite(playerInfo.country);
    username->SetText(playerInfo.username);
    rankCounter->SetCountQuiet(rank);
    // Rows are reused, so an earlier player's mark is cleared here; MarkAsPlayer has to come after
    // this call.
    playerMark->SetActive(false);
}

void FakeLeaderboardItem::SetIconColor(Color color) {
    icon->SetColor(color);
}
