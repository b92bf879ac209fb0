/*
 * Names the tunable fields, draws the rank step and invents players by pairing random names with
 * random flags.
 */
#include "screens/leaderboard/LeaderBoardData.h"

#include <algorithm>
#include <sstream>
#include <string_view>

#include "engine/data/Fields.h"
#include "engine/math/Random.h"

namespace {

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    // The added line end turns an empty text into one empty name, so CreatePlayerInfos always has
    // a name to draw.
    std::istringstream stream(text + '\n');
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

}  // namespace

void LeaderBoardData::Describe(engine::Fields& fields) {
    fields("playerName", playerName);
    fields("rankUpColor", rankUpColor);
    fields("rankDownColor", rankDownColor);
    fields("rankCounterAnimationDuration", rankCounterAnimationDuration);
    fields("popupAppearDuration", popupAppearDuration);
    fields("popupDisappearDuration", popupDisappearDuration);
    fields("minInitialRankPosition", minInitialRankPosition);
    fields("maxInitialRankPosition", maxInitialRankPosition);
    fields("rankDecrement", rankDecrement);
    // A negative step would turn a climb into a drop.
    fields.Require(rankDecrement.x >= 0 && rankDecrement.y >= 0, "rankDecrement", "must not be negative");
}

int LeaderBoardData::RandomRankDecrement() const {
    const auto [smaller, larger] = std::minmax(rankDecrement.x, rankDecrement.y);
    return engine::Random::Range(larger, smaller);
}

PlayerInfo LeaderBoardData::CreatePlayerInfo() {
    return CreatePlayerInfos(1).front();
}

std::vector<PlayerInfo> LeaderBoardData::CreatePlayerInfos(int count) {
    // The split list is kept, so a later change of usernamesText has no effect.
    if (_usernames.empty()) _usernames = SplitLines(usernamesText);
    std::vector<PlayerInfo> players;
    // Views into _usernames, which stays unchanged below, so only the chosen names are copied.
    std::vector<std::string_view> unused;
    for (int i = 0; i < count; ++i) {
        // With 5 list entries and 7 players, the first 5 use each entry once and the last 2 are
        // drawn from a refilled list.
        if (unused.empty()) unused.assign(_usernames.begin(), _usernames.end());
        const auto username = unused.begin() + engine::Random::Range(0, static_cast<int>(unused.size()));
        players.push_back({engine::Random::Pick(countries), std::string(*username)});
        unused.erase(username);
    }
    return players;
}
