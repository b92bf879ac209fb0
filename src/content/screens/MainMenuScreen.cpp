/*
 * Lays out the main menu over a backdrop: logo, map card and two play buttons in a middle block,
 * and a row of icon buttons at the bottom edge. Each helper draws its part and stores the controls
 * in the menu, which is how the menu reaches them later. The map card hands its strip to
 * BuildLevelMap and keeps the view that comes back.
 */
#include "content/kit/Kit.h"
#include "content/screens/Screens.h"
#include "screens/MainMenu.h"
#include "screens/map/MapView.h"
#include "ui/buttons/PlayButton.h"

namespace content {
namespace {

/// The content layer of a 9:16 screen, above the banner. The menu's middle stands over the board.
constexpr Vector2 MiddleSize{720, 2 * kit::BoardMiddleY};

void BuildMapCard(const Stage& stage, RectObject& middle, MainMenu& menu) {
    auto& card = kit::Card(middle, {0, 85}, {668, 210}, palette::Cream, 34);
    menu.levelText = kit::Label(card, {0, 70}, {400, 50}, "", {40, palette::Ink});
    menu.mapView = BuildLevelMap(stage, kit::Group(card, "LevelMap", {0, -24}, {644, 144}));
}

void BuildPlayButtons(RectObject& middle, MainMenu& menu) {
    auto& holes = kit::Button<PlayButton>(middle, "Play", {0, -165}, {464, 154}, palette::Green, "PLAY");
    kit::AddShine(holes);
    menu.tapToPlayHolesButton = holes;

    auto& stairs = kit::Button<PlayButton>(middle, "PlayStairs", {0, -330}, {386, 130}, palette::Orange, "STAIRS");
    kit::AddIcon(stairs, "stairs");
    // The cover comes after the caption and the icon so that it lies over them, and takes the
    // button's own size. Its lock and progress text are its children and show or hide with it,
    // while the new badge stays outside.
    auto& cover = kit::Hidden(kit::Group(stairs, "Cover"));
    kit::Block(cover, {}, stairs.Rect().Size(), palette::Locked);
    kit::Icon(cover, {-128, 6}, 64, "lock");
    stairs.cover = cover;
    stairs.progressText = kit::Label(cover, {34, 5}, {250, 110}, "", {25});
    stairs.newIcon = kit::Hidden(kit::Icon(stairs, {-14, -10, anchor::TopRight}, 96, "new-badge")).Rect();
    menu.tapToPlayStairsButton = stairs;
}

/// The shop adds its button to the row.
void BuildBottomRow(MainMenu& menu) {
    constexpr float ButtonSize = 112;
    // Three buttons with their gaps take 3 * 112 + 2 * 44 = 424 of the 680 units. A fourth makes
    // 580, and a fifth would need 736 and no longer fit.
    auto& row = kit::Row(menu, {0, 85, anchor::Bottom}, {680, ButtonSize}, 44);
    row.Object().SetName("BottomRow");
    menu.buttonsRow = row.Rect();
    menu.settingsButton = kit::IconButton(row, "Settings", {}, palette::Blue, "settings", ButtonSize);
    menu.collectionButton = kit::IconButton(row, "Collection", {}, palette::Purple, "collection", ButtonSize);
    menu.tasksButton = kit::IconButton(row, "Tasks", {}, palette::Orange, "tasks", ButtonSize);
}

}  // namespace

void BuildMainMenu(const Stage& stage) {
    auto& menu = kit::Window<MainMenu>(stage, "MainMenu");
    menu.closeOnStart = false;
    kit::Backdrop(menu, palette::Ink.WithAlpha(0.34f));

    auto& middle = kit::Group(menu, "Middle", {0, kit::BoardMiddleY, anchor::Bottom}, MiddleSize);
    kit::Logo(middle, {0, 345});
    BuildMapCard(stage, middle, menu);
    BuildPlayButtons(middle, menu);
    BuildBottomRow(menu);
}

}  // namespace content
