#include "content/kit/Kit.h"
#include "content/screens/Screens.h"
#include "engine/Assets.h"
#include "screens/leaderboard/Counter.h"
#include "screens/leaderboard/FakeLeaderboard.h"
#include "screens/leaderboard/FakeLeaderboardItem.h"

namespace content {
namespace {

constexpr int FlagCount = 12;
constexpr int RowCount = 24;
/// With five in view, the player's row comes to rest in the middle, right behind the front row.
constexpr int RowsInView = 5;
constexpr Vector2 RowSize{540, 88};
constexpr float RowSpacing = 10;

LeaderBoardData LoadData(const Stage& stage) {
    auto data = stage.config.Load<LeaderBoardData>("LeaderBoardData");
    data.usernamesText = engine::ReadFile(engine::AssetPath("usernames.txt"));
    // The file's last line feed would count as an empty name.
    if (data.usernamesText.ends_with('\n')) data.usernamesText.pop_back();

    for (int i = 1; i <= FlagCount; ++i) data.countries.push_back(engine::Sprite::Named("flag-" + std::to_string(i)));
    data.rankUpSprite = engine::Sprite::Named("arrow-up");
    data.rankDownSprite = engine::Sprite::Named("arrow-down");
    return data;
}

FakeLeaderboardItem& AddRow(kit::Parent parent) {
    auto& row = kit::Group(parent, "Row", {}, RowSize).Add<FakeLeaderboardItem>();
    auto& content = kit::Group(row, "Content");
    kit::Plate(content, {}, RowSize);
    auto& mark = kit::Group(content, "PlayerMark");
    kit::Card(mark, {}, RowSize, palette::Gold);

    // Flush right against the picture, so that the digits of every row stand in line.
    auto& rank = kit::Label(content, {-186, 0}, {140, 60}, "", {36, palette::Ink, kit::Align::Right});
    auto& counter = rank.Object().Add<Counter>();
    counter.format = "#{0}";
    counter.label = rank;

    row.content = content;
    row.playerMark = mark;
    row.rankCounter = counter;
    row.icon = kit::Icon(content, {-76, 0}, 70);
    row.username = kit::Label(content, {116, 0}, {280, 60}, "", {34, palette::Ink, kit::Align::Left});
    return row;
}

}  // namespace

FakeLeaderboard& BuildLeaderboard(const Stage& stage, RectObject& panel) {
    auto& leaderboard = panel.Add<FakeLeaderboard>();
    leaderboard.data = LoadData(stage);

    const kit::At listPlace{0, -42};
    const Vector2 listSize{RowSize.x, RowsInView * (RowSize.y + RowSpacing) - RowSpacing};
    auto& list = kit::ScrollList(panel, listPlace, listSize, RowSpacing);
    list.content->Get<engine::VerticalLayoutGroup>().padding = {};
    // It scrolls by itself, and a finger must not pull it away from the front row.
    list.Object().Add<engine::CanvasGroup>().SetBlocksRaycasts(false);
    leaderboard.scrollRect = list;
    for (int i = 0; i < RowCount; ++i) leaderboard.items.push_back(AddRow(*list.content));

    auto& front = kit::Group(panel, "FrontRow", listPlace, RowSize);
    front.SetLocalScale(1.06f);
    leaderboard.frontPlayerItem = AddRow(front);
    return leaderboard;
}

}  // namespace content
