/*
 * Assembles interface widgets from kit primitives such as Group, Pill, Icon and Label, and returns
 * the component that the caller goes on to use. Builders of live widgets wire that component's
 * references to the child objects they have just made. Where a width depends on content, it flows
 * upwards: children report a preferred width, the layout group adds them up, and a
 * ContentSizeFitter applies the total. Gift slots and price items are not built here at once but
 * handed over as prefab functions.
 */
#include "content/kit/Widgets.h"

#include "engine/canvas/LayoutGroup.h"
#include "foundation/currency/AdaptivePriceView.h"
#include "foundation/currency/AdaptivePriceViewItem.h"
#include "foundation/currency/CurrencyViewMono.h"
#include "ui/layout/FitToTextSize.h"
#include "ui/layout/FlowLayoutGroup.h"
#include "ui/widgets/CollectableProgressBar.h"

namespace kit {
namespace {

constexpr float BarInset = 4;
constexpr float GiftSlot = 52;
/// Solid, so that the slots read the same over balloons, coins and every sky.
constexpr Color GiftBarColor = palette::Ink;
constexpr Color EmptySlot = Color::Hex(0x5E5585);
constexpr float ListPadding = 12;

/// A row of equal slots that asks to be as wide as they need, up to a limit beyond which they shrink.
class SlotRow : public FlowHorizontalLayoutGroup {
public:
    // Has to be set before the first layout pass: at 0 the row asks for no width at all.
    float maxWidth = 0;

    // The base class measures first, and its preferred width is then replaced. With the gift bar's
    // 52 a slot and 14 of padding, five slots ask for 5 * 52 + 14 = 274; eight would need 430 and
    // are held at the limit of 378.
    void CalculateHorizontal() override {
        FlowHorizontalLayoutGroup::CalculateHorizontal();
        // An empty row counts as one slot, so it still asks for 52 + 14 = 66 and does not
        // collapse.
        const float slots = static_cast<float>(std::max<std::size_t>(RectChildren().size(), 1));
        SetPreferredLength(engine::Horizontal, std::min(maxWidth, slots * maxChildWidth + padding.Horizontal()));
    }
};

CollectableProgressBarItem& BuildGiftSlot(RectObject& root) {
    auto& slot = root.Add<CollectableProgressBarItem>();
    Icon(root, {}, 0, "circle", EmptySlot).Rect().SetAnchors({0.16f, 0}, {0.84f, 1});
    slot.icon = Icon(root, {}, 0, "gift");
    slot.icon->Rect().Stretch();
    return slot;
}

/// Gives a price's icon room on the left of its text, for as long as it has a picture.
class PriceIconRoom : public Component {
public:
    Ref<engine::Image> icon;

private:
    void OnLateUpdate() override {
        const bool hasPicture = icon->GetSprite() != nullptr;
        // The icon's enabled flag doubles as the memory of the last state, so margin and size are
        // redone only when a picture arrives or goes.
        if (hasPicture == icon->IsEnabled()) return;

        icon->SetEnabled(hasPicture);
        Object().Get<engine::Label>().SetMargins({.left = hasPicture ? icon->Rect().Size().x + 4 : 0});
        // Comes after the new margin, which the fitted width has to include.
        Object().Get<FitToTextSize>().UpdateSize();
    }
};

AdaptivePriceViewItem& BuildPriceItem(RectObject& root, float height, Color textColor) {
    auto& item = root.SetSize(Vector2(height)).Add<AdaptivePriceViewItem>();
    item.text = AddLabel(root, "", {height * 0.8f, textColor});
    item.text->SetShrinkToFit(0);
    root.Add<FitToTextSize>().orientation = FitToTextSize::OrientationType::Horizontal;

    // The centre lies at half the icon's own width, so its left edge meets the item's: at a height
    // of 50 it spans 0 to 45, and PriceIconRoom starts the text at 49.
    item.icon = Icon(root, {height * 0.45f, 0, anchor::Left}, height * 0.9f);
    // Starts off, in step with a label that has no margin yet. If it started on, PriceIconRoom
    // would see no change when the first picture came, and the text would stay under the icon.
    item.icon->SetEnabled(false);
    root.Add<PriceIconRoom>().icon = item.icon;
    return item;
}

/// The content hangs from the view's top or left edge and grows away from it.
template <class Layout>
Layout& AddScrolledContent(engine::ScrollView& view, bool isVertical) {
    view.vertical = isVertical;
    view.horizontal = !isVertical;

    auto& content = view.Object().AddRect("Content");
    // Both anchors lie on one edge, so the content spans the view across the scrolling axis and
    // gets no length from it along that axis.
    content.SetAnchors(isVertical ? anchor::TopLeft : anchor::BottomLeft,
                       isVertical ? anchor::TopRight : anchor::TopLeft);
    view.content = content.SetPivot(isVertical ? anchor::Top : anchor::Left);

    auto& layout = content.Add<Layout>();
    layout.padding =
        isVertical ? engine::Padding{0, 0, ListPadding, ListPadding} : engine::Padding{ListPadding, ListPadding, 0, 0};
    // Fits only the scrolling axis to the children. The other one follows the anchors, which a
    // second fit would override.
    content.Add<engine::ContentSizeFitter>(!isVertical, isVertical);
    return layout;
}

}  // namespace

RectObject& Logo(Parent parent, At at) {
    auto& logo = Group(parent, "Logo", at, {600, 260});
    Label(logo, {0, -72}, {560, 140}, "MERGE", {112});
    Label(logo, {0, 60}, {600, 190}, "BRIMO", {156, palette::Gold});
    Icon(logo, {-235, 108}, 56, "sparkle");
    Icon(logo, {205, -30}, 40, "sparkle");
    return logo;
}

ProgressBar& Bar(Parent parent, At at, Vector2 size, Color color) {
    auto& track = Pill(parent, at, size, palette::Ink.WithAlpha(0.85f));
    track.Object().SetName("Bar");
    auto& bar = track.Object().Add<ProgressBar>();

    // The fill is measured against this inset area and not the track, so that a full bar still
    // keeps its rim.
    auto& area = Group(track, "FillArea").Stretch(Vector2(BarInset));
    const auto sprite = engine::Sprite::Named("bar-fill", engine::Borders{32, 0, 32, 0});
    // The right anchor starts at 0, which makes a new bar empty.
    bar.fill = Group(area, "Fill").SetAnchorMax({0, 1}).Add<engine::Image>(sprite, engine::Image::Type::Sliced);
    // Shrinks the rounded ends with the bar, and needs the area to be stretched already. A bar 40
    // high leaves 32 inside the insets, so the scale is 0.5 and each 32 wide border is drawn 16
    // wide.
    bar.fill->borderScale = area.Size().y / 64;
    bar.fill->SetColor(color);
    bar.fillDuration = 0.4f;
    bar.highlightColor = engine::Lerp(color, palette::White, 0.7f);
    // Thin bars keep a readable caption: at a height of 20 the text is 24 and not 14.4, in a box
    // of 36 that overhangs the track.
    bar.text = Label(track, {}, {size.x, std::max(size.y, 36.0f)}, "", {.size = std::max(size.y * 0.72f, 24.0f)});
    return bar;
}

CollectableProgressBar& GiftBar(Parent parent, At at, float maxWidth) {
    constexpr float Height = 62;
    constexpr float LeadIcon = 50;
    constexpr float Spacing = 2;
    auto& pill = Pill(parent, at, {maxWidth, Height}, GiftBarColor).Object();
    pill.SetName("GiftBar");
    auto& layout = pill.Add<engine::HorizontalLayoutGroup>();
    layout.childWidth = engine::LinearLayoutGroup::ChildSize::Preferred;
    layout.padding = {10, 0, (Height - LeadIcon) / 2, (Height - LeadIcon) / 2};
    layout.spacing = Spacing;
    // Replaces the width given to the pill above with what its children ask for: five slots make
    // 10 + 50 + 2 + 274 = 336.
    pill.Add<engine::ContentSizeFitter>(true, false);

    // The gift in front says what the slots are for, before any of them is filled.
    Icon(pill, {}, LeadIcon, "gift");
    auto& slots = Group(pill, "Slots", {}, {0, LeadIcon});
    auto& row = slots.Add<SlotRow>();
    // What is left for the slots once the lead icon, the gap and the left padding are taken off,
    // so that the whole pill stops at `maxWidth`: 440 - 50 - 2 - 10 = 378, exactly seven full
    // slots.
    row.maxWidth = maxWidth - LeadIcon - Spacing - layout.padding.left;
    row.maxChildWidth = GiftSlot;
    row.padding = {2, 12, 0, 0};

    auto& bar = slots.Add<CollectableProgressBar>();
    bar.itemPrefab = {"GiftSlot", BuildGiftSlot};
    return bar;
}

CurrencyViewMono& Counter(Parent parent, At at, CurrencyId currency) {
    // Any currency other than Bills gets the gem's name and picture.
    const bool isGold = currency == CurrencyId::Bills;
    auto& view = Group(parent, isGold ? "GoldCounter" : "GemsCounter", at, {200, 60}).Add<CurrencyViewMono>();
    view.currencyId = currency;
    Pill(view, {10, 0}, {180, 54});
    view.icon = Icon(view, {30, 0, anchor::Left}, 72, isGold ? "coin" : "gem");
    view.textField = Label(view, {28, 1}, {120, 50}, "0", {36});
    return view;
}

CurrencyView& Amount(Parent parent, At at, Vector2 size, const std::string& icon) {
    auto& view = Group(parent, "Amount", at, size).Add<CurrencyView>();
    // The icon is a square as high as the widget, and 6% of that height is the gap. At 200 by 50
    // the text gets 147, so the width has to exceed 1.06 heights.
    const float textWidth = size.x - size.y * 1.06f;
    view.icon = Icon(view, {size.y / 2, 0, anchor::Left}, size.y, icon);
    view.textField = Label(view, {-textWidth / 2, 0, anchor::Right}, {textWidth, size.y}, "0",
                           {.size = size.y * 0.74f, .align = Align::Left});
    return view;
}

AdaptivePriceView& PriceView(Parent parent, At at, Vector2 size, Color textColor) {
    auto& row = Row(parent, at, size, size.y * 0.3f).Object();
    row.SetName("Price");

    auto& view = row.Add<AdaptivePriceView>();
    view.content = row;
    // Captures the size and the colour by value, because the prefab may run long after this call
    // has returned.
    view.itemPrefab = {"PriceItem", [=](RectObject & root) -> auto& {return BuildPriceItem(root, size.y, textColor);
}
};  // namespace kit
return view;
}

engine::HorizontalLayoutGroup& Row(Parent parent, At at, Vector2 size, float spacing) {
    auto& row = Group(parent, "Row", at, size).Add<engine::HorizontalLayoutGroup>();
    row.spacing = spacing;
    return row;
}

engine::VerticalLayoutGroup& Column(Parent parent, At at, Vector2 size, float spacing) {
    auto& column = Group(parent, "Column", at, size).Add<engine::VerticalLayoutGroup>();
    column.spacing = spacing;
    return column;
}

engine::ScrollView& ScrollList(Parent parent, At at, Vector2 size, float spacing) {
    auto& view = Group(parent, "List", at, size).Add<engine::ScrollView>();
    AddScrolledContent<engine::VerticalLayoutGroup>(view, true).spacing = spacing;
    return view;
}

engine::ScrollView& ScrollRow(Parent parent, At at, Vector2 size, float spacing) {
    auto& view = Group(parent, "List", at, size).Add<engine::ScrollView>();
    AddScrolledContent<engine::HorizontalLayoutGroup>(view, false).spacing = spacing;
    return view;
}

engine::ScrollView& ScrollGrid(Parent parent, At at, Vector2 size, Vector2 cell, float spacing) {
    auto& view = Group(parent, "List", at, size).Add<engine::ScrollView>();
    auto& grid = AddScrolledContent<engine::GridLayoutGroup>(view, true);
    grid.cellSize = cell;
    grid.spacing = Vector2(spacing);
    return view;
}

}  // namespace kit
