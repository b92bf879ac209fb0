/*
 * Builds the collection window: a panel with three swipeable pages under their tabs, and a
 * separate viewer for a single item. BuildCollection makes the window and hands it to AddPages,
 * which wires the swipe menu and then adds the pages one by one; each page brings its tab, its
 * progress bar and a scrolling grid. The pages get a cell template rather than cells, and
 * BuildCell shapes what such a template produces. AddViewer comes last and links the viewer's
 * texts and buttons to its component. The merge system must exist before any of this, as the
 * window keeps a reference to it.
 */
#include "content/board/Collection.h"

#include "content/kit/Kit.h"
#include "engine/canvas/ShadowEffect.h"
#include "engine/canvas/ShineEffect.h"
#include "merge/MergeSystem.h"
#include "merge/collection/CollectionItemWindow.h"
#include "merge/collection/CollectionMenu.h"
#include "merge/collection/CollectionWindow.h"
#include "merge/swipe/GlidraMenu.h"
#include "merge/swipe/GlidraMenuGenerator.h"
#include "merge/swipe/GlidraMenuHeader.h"
#include "merge/swipe/ScrollRectNested.h"
#include "ui/buttons/HyperCasualButtonRewardedVideo.h"

namespace content {
namespace {

constexpr Vector2 PanelSize{664, 940};
constexpr Vector2 MenuSize{630, 840};
constexpr float TabsHeight = 140;
constexpr float BarHeight = 68;
// Three of these with two gaps take 3 * 186 + 2 * 14 = 586 of the menu's 630 units, and a fourth
// would not fit. Two theme cells take 2 * 280 + 14 = 574.
constexpr Vector2 CellSize{186, 186};
/// The six themes fill the page in two wide columns, where three columns of squares left half of it bare.
constexpr Vector2 ThemeCellSize{280, 186};
constexpr float CellSpacing = 14;
/// The rounded corners of a cell's pictures, which keep their shape in a wide cell.
constexpr engine::Borders CellCorners{44, 44, 44, 44};

engine::SpritePtr CellSprite(const std::string& name) {
    return engine::Sprite::Named(name, CellCorners);
}

// The frame has the cell's full size and starts hidden. What is added under it, such as the star
// or the check mark, shows and hides together with it.
engine::Image& AddFrame(HyperCasualButton& cell, Color color) {
    auto& frame = kit::Picture(cell, {}, cell.Rect().Size(), CellSprite("collection-frame"), color);
    frame.SetType(engine::Image::Type::Sliced);
    return kit::Hidden(frame);
}

// Builds a cell on a rect that the template provides, and starts it with the locked background.
// Both backgrounds are loaded here, so that the cell can swap them by itself.
template <class T>
T& BuildCell(RectObject& root, Vector2 size = CellSize) {
    auto& cell = root.SetSize(size).Add<T>();
    auto& button = root.Add<HyperCasualButton>();
    kit::AddTouchArea(button);
    cell.button = button;
    cell.lockedBg = CellSprite("collection-locked");
    cell.unlockedBg = CellSprite("collection-open");
    cell.bg = kit::Picture(button, {}, size, cell.lockedBg);
    cell.bg->SetType(engine::Image::Type::Sliced);
    // The type of cell depends on T, so the compiler needs the word "template" to read the angle
    // bracket as the start of a type argument.
    cell.bg->Object().template Add<engine::ShineEffect>().brightness = 0.25f;
    cell.icon = kit::Icon(button, {}, 144);
    cell.icon->Object().template Add<engine::ShadowEffect>(palette::Ink.WithAlpha(0.25f), Vector2(0, -6));
    cell.rankOutline = AddFrame(button, palette::Gold);
    kit::Icon(*cell.rankOutline, {-32, -32, anchor::TopRight}, 60, "star");
    cell.upgradeIndicator = kit::Icon(button, {-34, -34, anchor::TopRight}, 52, "upgrade").Object();
    return cell;
}

CollectionItem& BuildThemeCell(RectObject& root) {
    // The cell is made as the selectable kind but returned as a CollectionItem, so that it fits
    // the same prefab type as the plain cells.
    auto& cell = BuildCell<CollectionItemSelectable>(root, ThemeCellSize);
    cell.outline = AddFrame(*cell.button, palette::Green);
    kit::Icon(kit::Ball(*cell.outline, {-32, 32, anchor::BottomRight}, 60, palette::Green), {}, 38, "check");
    return cell;
}

engine::ScrollView& AddCellsView(RectObject& page, GlidraMenu& menu, Vector2 cellSize) {
    // The view fills the page except for 8 units at the bottom and BarHeight at the top, where
    // AddPage puts the progress bar.
    auto& view = kit::Group(page, "Cells").SetOffsets({0, 8}, {0, -BarHeight}).Add<ScrollRectNested>();
    view.glidraMenu = menu;
    // The content is as wide as the view and hangs from its top edge, so it grows downward as the
    // fitter adapts its height to the rows of cells.
    view.content = view.Rect().AddRect("Content").SetAnchors(anchor::TopLeft, anchor::TopRight).SetPivot(anchor::Top);
    auto& grid = view.content->Add<engine::GridLayoutGroup>();
    grid.cellSize = cellSize;
    grid.spacing = Vector2(CellSpacing);
    grid.padding.top = grid.padding.bottom = CellSpacing / 2;
    grid.alignment = anchor::Top;
    view.content->Add<engine::ContentSizeFitter>(false, true);
    return view;
}

GlidraMenuHeader& AddTab(RectObject& strip, const std::string& title, const std::string& icon) {
    constexpr Vector2 Size{176, 104};
    auto& button = kit::BareButton(strip, title, {}, Size);
    button.Object().Add<engine::CanvasGroup>();
    auto& header = button.Object().Add<GlidraMenuHeader>();
    header.button = button;
    // The glow, the block, the icon and the text all sit in this container, so they can be moved
    // or scaled as one while the button's own rect stays in place.
    header.container = kit::Group(button, "Tab", {0, -4}, Size);
    header.glow = kit::Picture(*header.container, {}, Size * 1.3f, engine::Sprite::Named("glow"), palette::Gold);
    header.buttonImage = kit::Block(*header.container, {}, Size, palette::Blue);
    header.highlightColor = palette::Orange;
    header.icon = kit::Icon(*header.container, {0, 28}, 50, icon).Rect();
    header.text = kit::Label(*header.container, {0, -20}, {150, 36}, title, {.size = 28});
    return header;
}

// Adds a page and its tab as one entry of the menu. The layout's menu, content and header parents
// must be set by then, and the order of the calls decides the index of each page.
template <class T>
T& AddPage(GlidraMenuGenerator& layout, const std::string& title, const std::string& icon,
           const Prefab<CollectionItem>& cell, Vector2 cellSize = CellSize) {
    auto& rect = kit::Group(*layout.menusContent, title + " page");
    auto& page = rect.Add<T>();
    page.collectionItemPrefab = cell;
    page.progressBar = kit::Bar(rect, {0, -BarHeight / 2, anchor::Top}, {580, 44}, palette::Green);
    page.scrollRect = AddCellsView(rect, *layout.glidraMenu, cellSize);
    page.content = page.scrollRect->content;
    // The page and its tab are pushed together, which keeps a tab from ever belonging to another
    // page.
    layout.glidraMenu->menus.push_back({rect, AddTab(*layout.headersParent, title, icon)});
    return page;
}

void AddPages(CollectionWindow& window, RectObject& panel) {
    auto& root = kit::Group(panel, "Pages", {0, -28}, MenuSize);
    auto& layout = root.Add<GlidraMenuGenerator>();
    auto& menu = root.Add<GlidraMenu>();
    layout.glidraMenu = window.glidraMenu = menu;
    layout.glidraMenuScrollRect = root.Add<GlidraMenuScrollRect>();
    layout.glidraMenuScrollRect->glides = false;
    layout.menusParent = kit::Group(root, "Menus");
    layout.menusContent = kit::Group(*layout.menusParent, "Content");
    layout.headersParent = kit::Group(root, "Headers", {});
    // The parents and the scroll rect are wired up before this call, and the pages are added after
    // it.
    layout.Initialize();

    const Prefab<CollectionItem> cell(
        "CollectionCell", [](RectObject& root) -> CollectionItem& { return BuildCell<CollectionItem>(root); });
    // A braced list is evaluated from left to right, so the pages enter the menu in the order
    // written here: candies 0, drinks 1, themes 2. The same calls as plain function arguments
    // would have no fixed order.
    window.collectionMenus = {
        AddPage<CollectionMenu>(layout, "CANDIES", "balloon", cell),
        AddPage<CollectionMenu>(layout, "DRINKS", "drink", cell),
        AddPage<CollectionMenuSelectable>(layout, "THEMES", "theme", {"ThemeCell", BuildThemeCell}, ThemeCellSize),
    };

    // All three tabs fit side by side, so they neither move nor fade.
    menu.SetFadeHeaders(false);
    menu.SetFreezeHeaders(true);
    // This has to follow the pages, because it divides by their number: 630 / 3 = 210 for each
    // tab, whose block is 176 wide. With no pages yet it would divide by zero.
    menu.SetHeaderWidth(MenuSize.x / static_cast<float>(menu.menus.size()));
    menu.SetHeadersHeight(TabsHeight);
    menu.SetMenusOrientation(GlidraMenu::MenusOrientations::Horizontal);
    menu.defaultMenuIndex = CollectionWindow::Drinks;
    menu.menusSmoothness = 0.18f;
}

/// Says on the upgrade button what the video has done, once it has been watched.
class UpgradeCaption : public Component {
public:
    // All three fields are set by AddViewer right after the component is added. The button is read
    // in each late update without a check, so it must not be left empty.
    Ref<HyperCasualButtonRewardedVideo> button;
    std::string offer;
    std::string done;

private:
    void OnLateUpdate() override {
        const bool isDone = button->CurrentState() == HyperCasualButtonVideo::State::Watched;
        // The text is set only when it differs from what the button shows, so the label is left
        // alone in most frames. Anything else that writes to this button's text is overwritten in
        // the next late update.
        if (const auto& text = isDone ? done : offer; button->Text().Text() != text) button->Text().SetText(text);
    }
};

CollectionItemWindow& AddViewer(const Stage& stage, CollectionWindow& window) {
    constexpr Vector2 ModelPlace{0, 125};
    // The info text and the coin amount share this height, so they take the same place on the
    // panel.
    constexpr float RowsY = -95;

    // The dimmer is a child of the window and not of the viewer, so hiding the viewer's object
    // does not hide it; the viewer gets a reference to it instead.
    auto& dimmer = kit::Backdrop(window);
    auto& viewer = kit::Group(window, "Viewer").Add<CollectionItemWindow>();
    stage.config.Read("CollectionItemWindow", viewer);
    viewer.dimmer = dimmer;

    auto& panel = kit::Panel(viewer, {560, 740}, "COLLECTION", palette::Purple);
    kit::Rays(panel, ModelPlace, 430, palette::Gold.WithAlpha(0.55f));
    viewer.itemContainer = kit::Group(panel, "Model", ModelPlace);
    viewer.itemContainer->SetLocalEuler({-12, 0, 0});
    viewer.upgradeIndicator = kit::Icon(panel, {78, -150, anchor::TopLeft}, 96, "star").Object();

    viewer.infoText = kit::Paragraph(kit::Group(panel, "Info", {0, RowsY}), {}, {490, 90}, "", 34);
    auto& amount = kit::Group(kit::Group(panel, "Amount", {0, RowsY}), "Value", {});
    kit::Icon(amount, {-60, 0}, 64, "coin");
    viewer.priceInfoText = kit::Label(amount, {85, 0}, {210, 64}, "", {52, palette::Gold, kit::Align::Left});

    // The plate reaches from y -353 to -147. The caption, at -203 to -157, and the button, at -338
    // to -226, both fit on it.
    kit::Plate(panel, {0, -250}, {500, 206});
    viewer.upgradeButtonInfoText = kit::Label(panel, {0, -180}, {470, 46}, "", {.size = 34});
    viewer.upgradeButton = kit::VideoButton(panel, "UpgradeItem", {0, -282}, {400, 112}, "UPGRADE");
    auto& caption = panel.Add<UpgradeCaption>();
    // The caption reads its state from this very button, so the two must be changed together.
    caption.button = viewer.upgradeButton;
    caption.offer = "UPGRADE";
    caption.done = "UPGRADED";
    viewer.closeButton = kit::CloseButton(panel, "CloseViewer");
    return viewer;
}

}  // namespace

void BuildCollection(const Stage& stage) {
    auto& window = kit::Window<CollectionWindow>(stage, "CollectionWindow");
    window.mergeSystem = stage.Get<MergeSystem>();
    kit::Backdrop(window);
    auto& panel = kit::Panel(window, PanelSize, "COLLECTION", palette::Purple, {0, -65});
    AddPages(window, panel);
    window.exitButton = kit::CloseButton(panel);
    // The viewer is added after the panel and its exit button, so that it lies over them when it
    // opens.
    window.collectionItemWindow = AddViewer(stage, window);
}

}  // namespace content
