/*
 * Assembles the horizontally scrolling strip of level bubbles inside a rectangle that the caller
 * supplies. BuildLevelMap makes the scroll content and its row layout, then gives the map view
 * references to them along with three builder functions. Bubbles, pointer and icon rows are not
 * made here but by those builders, each of which dresses the root it is given. The connecting
 * lines fit only while the row and the bubbles use the same item gap.
 */
#include "content/kit/Kit.h"
#include "content/screens/Screens.h"
#include "screens/map/MapCurrentLevelPointer.h"
#include "screens/map/MapLevelIconsView.h"
#include "screens/map/MapLevelItem.h"
#include "screens/map/MapViewVariants.h"
#include "ui/layout/LayoutGroupHandlers.h"

namespace content {
namespace {

constexpr float BubbleSize = 88;
constexpr float BadgeSize = 46;
const kit::At BadgePlace{30, 40};

MapLevelItem& BuildBubble(RectObject& root) {
    root.SetSizeDelta(Vector2(BubbleSize));
    auto& item = root.Add<MapLevelItem>();

    // It runs on to the next bubble, which is drawn over its end.
    const float step = BubbleSize + MapView::ItemGap;
    // The track starts and ends 22 units from the two bubble centres, inside their radius of 44,
    // so no gap shows. With a step of 120, say, it is 76 long and runs from 22 to 98.
    auto& track = kit::Pill(root, {step / 2, 0}, {step - BubbleSize / 2, 16}, palette::Locked);
    item.line = kit::Pill(track, {}, {step - BubbleSize / 2, 8}, palette::White);

    item.light = kit::Icon(root, {}, BubbleSize * 1.5f, "glow");
    item.bg = kit::Ball(root, {}, BubbleSize, palette::Locked);
    item.highlight = kit::Icon(root, BadgePlace, BadgeSize);
    item.text = kit::Label(root, {}, {BubbleSize - 6, 60}, "", {44});
    item.text->SetShrinkToFit(18);

    item.finishedColor = palette::Green;
    item.currentColor = palette::Orange;
    item.unfinishedColor = palette::Locked;
    item.bonusColor = palette::Purple;
    item.bossColor = palette::Red;
    item.bossHighlight = engine::Sprite::Named("skull");
    item.bonusHighlight = engine::Sprite::Named("star");
    return item;
}

MapCurrentLevelPointer& BuildPointer(RectObject& root) {
    auto& pointer = root.Add<MapCurrentLevelPointer>();
    pointer.images = {kit::Icon(root, {}, BubbleSize + 24, "map-pointer")};
    return pointer;
}

MapLevelIconsView& BuildIconRow(RectObject& root) {
    auto& view = root.Add<MapLevelIconsView>();
    // Shares place and size with the bubble's highlight, so a change to either constant affects
    // both.
    view.container = kit::Row(root, BadgePlace, Vector2(BadgeSize), 0).Rect();
    return view;
}

}  // namespace

MapView& BuildLevelMap(const Stage& stage, RectObject& strip) {
    auto& bubbles = strip.AddRect("Bubbles", {}, strip.Size());
    // Held by its left edge, so the content grows to the right and the first bubble keeps its
    // place.
    bubbles.SetAnchor(anchor::Left).SetPivot(anchor::Left);
    auto& row = bubbles.Add<HorizontalLayoutGroupHandler>();
    row.spacing = MapView::ItemGap;
    row.padding.left = MapView::ItemGap / 2;
    row.alignment = anchor::Left;

    auto& scroll = strip.Add<engine::ScrollView>();
    scroll.content = bubbles;
    scroll.horizontal = true;
    scroll.vertical = false;

    auto& map = strip.Add<MapViewHorizontal>();
    stage.config.Read("MapView", map);
    map.scrollRect = scroll;
    map.itemsContainer = bubbles;
    map.horizontalLayoutGroupHandler = row;
    map.mapLevelItemPrefab = {"MapLevelItem", BuildBubble};
    map.mapCurrentLevelPointerPrefab = {"MapCurrentLevelPointer", BuildPointer};
    map.mapLevelIconsViewPrefab = {"MapLevelIconsView", BuildIconRow};
    for (const auto* name : {"gift", "chest", "gems"}) map.bonusLevelData.push_back({engine::Sprite::Named(name)});
    return map;
}

}  // namespace content
