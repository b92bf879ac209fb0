/*
 * Sets up the daily rewards' manager and gives it the recipes for a popup and for the button that
 * opens it. BuildDailyRewards only fills the manager's config; RewardsPopup and OpenButton run
 * when their prefabs are instantiated. The tiles are laid out with empty texts, and their parts
 * are stored in each item for the popup to fill.
 */
#include "content/meta/DailyRewards.h"

#include "content/kit/Kit.h"
#include "screens/daily/DailyRewardsManager.h"
#include "screens/daily/DailyRewardsOpenButtonHandler.h"
#include "screens/daily/DailyRewardsPopup.h"
#include "screens/daily/DailyRewardsPopupItem.h"

namespace content {
namespace {

// Two rows of three small tiles, and the last day across the whole width below them.
constexpr int Columns = 3;
constexpr Vector2 TileSize{176, 204};
// Leaves a gap of 18 both ways: 194 - 176 and 222 - 204.
constexpr Vector2 TileStep{194, 222};
// From the left edge of the first column to the right edge of the third: 176 + 2 * 194 = 564.
constexpr Vector2 LastTileSize{TileSize.x + 2 * TileStep.x, TileSize.y};
constexpr float FirstRowY = 278;
constexpr Vector2 SlotSize{150, 140};

void AddSlot(DailyRewardsPopupItem& item, kit::Parent row) {
    auto& slot = kit::Group(row, "Slot", {}, SlotSize);
    item.rewardItems.push_back({kit::Icon(slot, {0, 16}, 104), kit::Label(slot, {0, -46}, {140, 48}, "", {40})});
}

DailyRewardsPopupItem& AddTile(RectObject& panel, Vector2 position, Vector2 size, Color color, int slots) {
    auto& tile = kit::Group(panel, "Day", position, size);
    auto& item = tile.Add<DailyRewardsPopupItem>();
    // Drawn before the card and 20 larger, so that a rim of 10 shows on each side once it is
    // unhidden.
    item.outline = kit::Hidden(kit::Plate(tile, {}, size + Vector2(20), palette::Green, 33)).Object();
    kit::Card(tile, {}, size, color);

    const kit::At header{0, -32, anchor::Top};
    kit::Pill(tile, header, {size.x - 26, 40}, palette::Blue);
    item.headerTextField = kit::Label(tile, header, {size.x - 40, 40}, "", {28});

    auto& row = kit::Row(tile, {0, -24}, {size.x, SlotSize.y});
    for (int slot = 0; slot < slots; ++slot) AddSlot(item, row);

    // Made last, so that it lies over the header and the rewards.
    auto& cover = kit::Plate(tile, {}, size, palette::Ink.WithAlpha(0.55f), 24);
    kit::Icon(cover, {0, -8}, 104, "check", palette::Green);
    item.claimedCover = cover.Object();
    return item;
}

DailyRewardsPopup& RewardsPopup(RectObject& root) {
    auto& popup = kit::Popup<DailyRewardsPopup>(root);
    auto& panel = kit::Panel(root, {650, 920}, "DAILY REWARDS", palette::Orange, {0, -40});
    popup.content = panel;
    popup.closeButton = kit::CloseButton(panel, "CloseDaily");

    for (int index = 0; index < DailyRewardsConfig::DayCount - 1; ++index) {
        // The integer division gives the row. Index 4 is in column 0 of -1 to 1 and one row down,
        // at (0, 278 - 222) = (0, 56).
        const Vector2 position = Vector2(index % Columns - 1, -(index / Columns)) * TileStep + Vector2(0, FirstRowY);
        popup.items.emplace_back(AddTile(panel, position, TileSize, palette::White, 1));
    }
    // Added after the loop, so items stay in day order. It takes the third row, at 278 - 444 =
    // -166, which is free only while the other days fill no more than two rows.
    popup.items.emplace_back(AddTile(panel, {0, FirstRowY - 2 * TileStep.y}, LastTileSize, palette::Gold, 3));

    popup.claimButton = kit::Button(panel, "ClaimDaily", {0, -352}, {460, 116}, palette::Green, "CLAIM");
    kit::AddShine(*popup.claimButton);
    return popup;
}

HyperCasualButton& OpenButton(RectObject& root) {
    auto& button = kit::IconButton(root.Stretch(), "Daily", {-65, -150, anchor::TopRight}, palette::Orange, "gift", 92);
    button.Object().Add<DailyRewardsOpenButtonHandler>();
    return button;
}

}  // namespace

void BuildDailyRewards(const Stage& stage) {
    // A reference, so what follows changes the manager's own config.
    auto& config = stage.Add<DailyRewardsManager>("DailyRewardsManager").config;
    stage.config.Read("DailyRewardsConfig", config);
    config.PopupPrefab = Prefab<DailyRewardsPopup>("DailyRewardsPopup", RewardsPopup);
    config.OpenPopupButtonPrefab = Prefab<HyperCasualButton>("DailyRewardsButton", OpenButton);
}

}  // namespace content
