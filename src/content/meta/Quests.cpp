/*
 * Shows quests in two places, a sliding panel on the HUD and a list on the level-complete window,
 * with one row builder for both. BuildQuests creates the adapter and the manager, links them, and
 * hands the manager one view for each place. Each view comes from AddView, which pairs a column
 * with a row prefab, and the RowLook it is given decides the row's size and whether it has one
 * line or two.
 */
#include "content/meta/Quests.h"

#include "content/kit/Kit.h"
#include "screens/HUD.h"
#include "screens/completed/CompletedWindow.h"
#include "screens/quests/QuestsAdapter.h"
#include "screens/quests/QuestsManager.h"
#include "screens/quests/QuestsSidePanel.h"
#include "screens/quests/QuestsView.h"
#include "screens/quests/QuestsViewItem.h"

namespace content {
namespace {

/// A row of the side panel has two lines; one of the level's list has one.
struct RowLook {
    Vector2 size;
    // Diameter of the goal's picture and of the marks that replace it. The coin is scaled from it
    // too.
    float markSize;
    float textSize;
    bool isCompact;
    float spacing;
};

constexpr RowLook PanelRow{{452, 88}, 58, 28, false, 8};
constexpr RowLook HistoryRow{{576, 50}, 42, 26, true, 6};

// The panel stays clear of the Home button above it and of the board below it.
constexpr Vector2 PanelSize{486, 372};
constexpr float PanelY = 190;
constexpr float PanelTitleHeight = 58;
constexpr Vector2 HistorySize{600, 220};
constexpr float HistoryY = -424;

void AddCover(QuestsViewItem::Cover& cover, RectObject& row, const std::string& name, Color color) {
    auto& group = kit::Group(row, name);
    // Half transparent, so the row's texts stay readable beneath it.
    kit::Plate(group, {}, row.Size(), color.WithAlpha(0.5f), 18);
    cover.cover = group.Add<engine::CanvasGroup>();
}

/// A ball as large as the goal's picture, which it covers.
engine::Image& ResultMark(RectObject& row, float x, float size, Color color, const std::string& icon) {
    auto& ball = kit::Ball(row, {x, 0}, size, color);
    kit::Icon(ball, {}, size * 0.6f, icon);
    // The icon is the ball's child, so hiding the ball hides both.
    return kit::Hidden(ball);
}

QuestsViewItem& QuestRow(RectObject& root, const RowLook& look) {
    root.SetSize(look.size);
    auto& row = root.Add<QuestsViewItem>();
    row.successHighlight = palette::Green;
    row.failHighlight = palette::Red;
    kit::Card(root, {}, look.size, palette::White, 18);

    // Everything is placed from the row's centre, working inwards from both edges. For PanelRow:
    // left is -226, the mark is centred at -183, the text starts at -142, the reward part at 106,
    // and 240 remains for the text.
    const float left = -look.size.x / 2;
    const float markX = left + 14 + look.markSize / 2;
    // The goal, until the quest's mark covers it.
    kit::Icon(root, {markX, 0}, look.markSize, "quests");

    const float textX = markX + look.markSize / 2 + 12;
    const float rewardX = look.size.x / 2 - 120;
    const float textWidth = rewardX - textX - 8;
    if (look.isCompact) {
        // Makes room for the progress label, 104 wide, and a gap of 6. In HistoryRow the
        // description runs from -220 to 50 and the progress from 56 to 160, just short of the
        // reward part at 168.
        const float descriptionWidth = textWidth - 110;
        row.descriptionText = kit::Label(root, {textX + descriptionWidth / 2, 0}, {descriptionWidth, 40}, "",
                                         {look.textSize, palette::Ink, kit::Align::Left});
        row.progressText =
            kit::Label(root, {rewardX - 60, 0}, {104, 40}, "", {look.textSize + 2, engine::colors::Black});
    } else {
        // Labels are placed by their centre, so half the width is added to start the text at
        // textX.
        row.descriptionText = kit::Label(root, {textX + textWidth / 2, 18}, {textWidth, 44}, "",
                                         {look.textSize, palette::Ink, kit::Align::Left});
        row.progressText = kit::Label(root, {textX + textWidth / 2, -23}, {textWidth, 40}, "",
                                      {look.textSize + 2, engine::colors::Black, kit::Align::Left});
    }
    kit::Icon(root, {rewardX + 26, 0}, look.markSize * 0.72f, "coin");
    row.rewardText =
        kit::Label(root, {rewardX + 88, 0}, {76, 40}, "", {look.textSize + 2, palette::Ink, kit::Align::Left});

    // The order of creation is the order of drawing: covers over the row's content, then the marks
    // over the covers, so that a result isn't tinted.
    AddCover(row.successCover, root, "SuccessCover", palette::Green);
    AddCover(row.failCover, root, "FailCover", palette::Red);
    row.checkmark.checkmark = ResultMark(root, markX, look.markSize, palette::Green, "check");
    row.checkmark.cross = ResultMark(root, markX, look.markSize, palette::Red, "close");
    return row;
}

QuestsView& AddView(RectObject& parent, Vector2 size, const RowLook& look, const std::string& name) {
    auto& column = kit::Column(parent, {}, size, look.spacing);
    column.alignment = anchor::Top;
    auto& view = column.Object().Add<QuestsView>();
    // The column's object carries the view and is also the parent of its rows.
    view.itemsContainer = column.Rect();
    // The look is captured by value, since rows are made after this function returns.
    view.questsViewItemPrefab =
        Prefab<QuestsViewItem>(name, [look](RectObject& root) -> QuestsViewItem& { return QuestRow(root, look); });
    return view;
}

/// A card that slides in from the left edge, and the tab that brings it.
QuestsView& BuildSidePanel(const Stage& stage, HUD& hud) {
    auto& sidePanel = kit::Group(hud, "QuestsSidePanel");
    // Under the tutorials' overlays, which come later among the HUD's children.
    sidePanel.SetSiblingIndex(hud.buttons->SiblingIndex() + 1);
    auto& panel = sidePanel.Add<QuestsSidePanel>();
    stage.config.Read("QuestsSidePanel", panel);

    // A child of the side panel and not of the sliding view, so it doesn't move away with the
    // card.
    panel.openButton = kit::IconButton(sidePanel, "Quests", {48, PanelY, anchor::Left}, palette::Purple, "quests", 96);

    auto& view = kit::Group(sidePanel, "QuestsView", {0, PanelY, anchor::Left}, PanelSize);
    // With the pivot on the left edge, x = 0 puts that edge on the screen's edge. The position is
    // set again because it now refers to the new pivot.
    view.SetPivot(anchor::Left).SetAnchoredPosition({0, PanelY});
    panel.questsView = view;
    auto& card = kit::Card(view, {12, 0}, PanelSize - Vector2(12, 0), palette::Cream, 30);
    // Makes the card take the touches on it, so they don't reach what lies behind.
    card.SetRaycastTarget(true);
    kit::Icon(card, {-120, -PanelTitleHeight / 2 - 4, anchor::Top}, 54, "quests");
    kit::Label(card, {24, -PanelTitleHeight / 2 - 4, anchor::Top}, {240, 52}, "QUESTS", {42, palette::Ink});
    panel.closeButton = kit::IconButton(card, "HideQuests", {0, -PanelTitleHeight / 2 - 4, anchor::TopRight},
                                        palette::Blue, "arrow-left", 84);

    // The height is 372 - 58 - 14 = 300, enough for three rows of 88 with gaps of 8, which take
    // 280.
    auto& list =
        kit::Group(card, "List", {0, -PanelTitleHeight / 2}, {PanelRow.size.x, PanelSize.y - PanelTitleHeight - 14});
    return AddView(list, list.Size(), PanelRow, "QuestRow");
}

/// Below the theme's progress, where that page has room.
QuestsView& BuildHistory(CompletedWindow& window) {
    // The card is a child of this page, so it shows and hides with it.
    auto& page = window.groups[CompletedWindow::FillableRewardPage]->Object();
    auto& card = kit::Card(page, {0, HistoryY}, HistorySize, palette::Cream, 28);
    kit::Label(card, {0, -24, anchor::Top}, {300, 40}, "LEVEL QUESTS", {30, palette::Ink});
    // Leaves 220 - 56 = 164, and three rows of 50 with gaps of 6 take 162. A fourth would not fit.
    auto& list = kit::Group(card, "List", {0, -18}, {HistoryRow.size.x, HistorySize.y - 56});
    return AddView(list, list.Size(), HistoryRow, "QuestHistoryRow");
}

}  // namespace

void BuildQuests(const Stage& stage) {
    auto& adapter = stage.Add<QuestsAdapter>("QuestsAdapter");
    auto& manager = stage.AddConfigured<QuestsManager>("QuestsManager");
    manager.Adapter = adapter;
    // Fetches the HUD, and the next line the window, so both must be on the stage by now.
    manager.questsViews = {BuildSidePanel(stage, stage.Get<HUD>())};
    manager.historyQuestsViews = {BuildHistory(stage.Get<CompletedWindow>())};
}

}  // namespace content
