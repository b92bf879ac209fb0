#include "content/meta/Shop.h"

#include "content/kit/Kit.h"
#include "foundation/time/TimerRealtime.h"
#include "foundation/time/TimerView.h"
#include "merge/grid/CellsGroupGems.h"
#include "services/shop/IAPManager.h"
#include "services/shop/IAPShopButtons.h"
#include "services/shop/IAPShopItemDaily.h"
#include "services/shop/IAPShopItemDailyCount.h"
#include "services/shop/IAPShopPopup.h"
#include "services/shop/NeedMoreMoneyPopup.h"
#include "ui/buttons/HyperCasualButtonPrice.h"
#include "ui/buttons/HyperCasualButtonRewardedVideo.h"

namespace content {
namespace {

constexpr Vector2 PanelSize{650, 700};
constexpr Vector2 PanelAt{0, -10};
constexpr Vector2 GroupSize{590, 540};
constexpr Vector2 ItemSize{580, 214};
constexpr Vector2 ItemButtonSize{196, 104};
constexpr float ItemButtonX = 178;
constexpr float MenuButtonSize = 112;

// Every timer of the game keeps its countdown under its own id.
constexpr int FreeMoneyTimerId = 1;
constexpr int VideoMoneyTimerId = 2;

/// Puts a piece of a button's face into the part that gives way to the timer.
void MoveInto(SceneObject& part, RectObject& piece) {
    piece.SetParent(&part, false);
}

/// The get label's place on the button, and the timer that stands there instead during a cooldown.
template <class Item>
void AddCooldown(Item& item, HyperCasualButton& button, int timerId) {
    auto& get = kit::Group(button, "Get");
    item.getButton = get;
    MoveInto(get, button.Text().Rect());
    if (button.iconRect) MoveInto(get, *button.iconRect);

    auto& shown = kit::Hidden(kit::Group(button, "Timer"));
    // The clock on the left, and the time over the rest of the face.
    kit::Icon(shown, {-ItemButtonSize.x / 2 + 26, 4}, 34, "clock");
    auto& view = shown.Add<TimerView>();
    view.timeTextField = kit::Label(shown, {26, 4}, {ItemButtonSize.x - 64, 60}, "", {36});

    auto& timer = item.Object().template Add<TimerRealtime>();
    timer.id = timerId;
    timer.timerViews = {view};
    item.Timer = timer;
}

/// The card's look: a picture of the reward, what it is, how much, and a way to learn more. The texts keep clear of
/// the button on the right.
void AddCard(IAPShopItem& item, RectObject& root, const std::string& description, const std::string& info) {
    root.SetSize(ItemSize);
    kit::Card(root, {}, ItemSize, palette::White, 30);
    kit::Pill(root, {-200, 0}, Vector2(150), palette::Gold.WithAlpha(0.3f));
    item.icon = kit::Icon(root, {-200, 4}, 128, "coins");
    item.descriptionTextField = kit::Label(root, {-22, 50}, {176, 48}, description, {30, palette::Ink});
    kit::Icon(root, {-86, -24}, 50, "coin");
    item.amountTextField = kit::Label(root, {0, -22}, {116, 70}, "", {56, palette::Gold, kit::Align::Left});

    item.infoText = info;
    item.infoButton = kit::IconButton(root, "ShopInfo", {30, -30, anchor::TopLeft}, palette::Blue, "info", 52);
}

IAPShopItemFreeMoney& FreeMoneyItem(RectObject& root) {
    auto& item = root.Add<IAPShopItemFreeMoney>();
    AddCard(item, root, "FREE GOLD", "Free gold for you! Take more when the clock runs out.");
    auto& button = kit::Button(root, "ShopFree", {ItemButtonX, 0}, ItemButtonSize, palette::Green, "FREE");
    kit::AddShine(button);
    item.button = button;
    AddCooldown(item, button, FreeMoneyTimerId);
    return item;
}

IAPShopItemRVMoney& VideoMoneyItem(RectObject& root) {
    auto& item = root.Add<IAPShopItemRVMoney>();
    AddCard(item, root, "VIDEO GOLD", "Gold for every video you watch. After two, the offer rests for a while.");
    auto& button = kit::VideoButton(root, "ShopVideo", {ItemButtonX, 0}, ItemButtonSize, "GET");
    item.button = button;
    AddCooldown(item, button, VideoMoneyTimerId);

    const kit::At badge{-46, -26, anchor::TopRight};
    kit::Pill(root, badge, {86, 44}, palette::Purple);
    item.activationsCountText = kit::Label(root, badge, {70, 40}, "", {28});
    return item;
}

engine::Prefab<IAPShopItem> ItemTemplate(IAPId id) {
    switch (id) {
        case IAPId::FreeMoney: return Prefab<IAPShopItemFreeMoney>("ShopItemFreeMoney", FreeMoneyItem);
        case IAPId::RVMoney: return Prefab<IAPShopItemRVMoney>("ShopItemRVMoney", VideoMoneyItem);
        default: return {};
    }
}

InfoPopup& ItemInfoBubble(IAPShop& shop, const std::string& name) {
    // Below the items, in the panel's foot.
    auto& bubble = kit::InfoBubble(shop, name, {0, -291}, {580, 80}, "", kit::Tail::None);
    bubble.closeButton = kit::BareButton(*bubble.popup, "Close" + name, {}, bubble.Rect().Size());
    return bubble;
}

/// Stands over the popup's panel, one group per category; only those with items show.
IAPShop& ShopList(RectObject& root) {
    root.SetSize(PanelSize).SetAnchoredPosition(PanelAt);
    auto& shop = root.Add<IAPShop>();
    auto& groups = kit::Column(root, {0, 5}, {GroupSize.x, 580}, 16);
    const std::pair<IAPShop::Categories, const char*> categories[] = {
        {IAPShop::Categories::Offers, "OFFERS"},
        {IAPShop::Categories::Money, "GOLD"},
        {IAPShop::Categories::Bundles, "BUNDLES"},
    };
    for (const auto& [category, title] : categories) {
        auto& group = kit::Group(groups, title, {}, GroupSize);
        kit::Label(group, {0, -26, anchor::Top}, {360, 50}, title, {40, palette::Ink});
        auto& content = kit::Column(group, {0, -28}, {GroupSize.x, GroupSize.y - 56}, 24);
        shop.groups.push_back({content.Rect(), category});
    }
    shop.InfoPopup = ItemInfoBubble(shop, "ShopInfoBubble");
    shop.BundleInfoPopup = ItemInfoBubble(shop, "BundleInfoBubble");
    return shop;
}

IAPShopPopup& ShopPopup(RectObject& root) {
    auto& popup = kit::Popup<IAPShopPopup>(root);
    auto& panel = kit::Panel(root, PanelSize, "SHOP", palette::Red, PanelAt);
    popup.content = panel;
    popup.closeButton = kit::CloseButton(panel, "CloseShop");
    return popup;
}

/// A bubble over the board, since the price buttons that show it stand there.
NeedMoreMoneyPopup& NeedMoreBubble(RectObject& root) {
    constexpr Vector2 Size{540, 330};
    root.SetSize(Size).SetAnchor(anchor::Bottom).SetAnchoredPosition({0, kit::BoardMiddleY + 170});
    auto& popup = root.Add<NeedMoreMoneyPopup>();
    // It says what helps when it shows.
    kit::SetUpBubble(popup, "", kit::Tail::None);
    kit::Ribbon(*popup.popup, {0, -6, anchor::Top}, {Size.x * 0.56f, 92}, "NEED MORE", palette::Red);
    popup.textField->Rect().SetAnchoredPosition({0, 26}).SetSize({470, 100});
    popup.closeButton = kit::CloseButton(*popup.popup, "CloseNeedMore", {-4, -4, anchor::TopRight});

    auto& shopButton =
        kit::Button(*popup.popup, "NeedMoreShop", {0, 72, anchor::Bottom}, {290, 104}, palette::Red, "SHOP");
    kit::AddIcon(shopButton, "shop");
    shopButton.Object().Add<IAPShopPopupOpener>();
    popup.openShopButton = shopButton;
    return popup;
}

/// Joins the menu's row of round buttons.
HyperCasualButton& OpenButton(RectObject& root) {
    root.SetSize(Vector2(MenuButtonSize));
    auto& button = kit::IconButton(root, "Shop", {}, palette::Red, "shop", MenuButtonSize);
    auto& object = button.Object();
    object.Add<IAPShopPopupOpener>();
    object.Add<IAPShopButtonUnlocker>().button = button;
    auto& indicator = object.Add<IAPShopButtonIndicatorUpdater>();
    indicator.indicator = button.indicator;
    indicator.button = button;
    return button;
}

/// The gem cells are the price that the player meets first.
void OfferShopAtGemCells(const Stage& stage) {
    const auto button = stage.Get<Tavrono::MergeSystem::CellsGroupGems>().buyButton.As<HyperCasualButtonPrice>();
    auto& handler = button->Object().Add<NeedMoreMoneyPopupButtonHandler>();
    handler.button = button;
    handler.currency = CurrencyId::Gems;
}

}  // namespace

void BuildShop(const Stage& stage) {
    auto& config = stage.Add<IAPManager>("IAPManager").config;
    stage.config.Read("IAPConfig", config);
    for (auto& product : config.ProductsData) product.Prefab = ItemTemplate(product.Id);
    config.ShopPrefab = Prefab<IAPShop>("IAPShop", ShopList);
    config.ShopPopupPrefab = Prefab<IAPShopPopup>("IAPShopPopup", ShopPopup);
    config.NeedMorePopupPrefab = Prefab<NeedMoreMoneyPopup>("NeedMoreMoneyPopup", NeedMoreBubble);
    config.ShopOpenPopupButtonPrefab = Prefab<HyperCasualButton>("ShopButton", OpenButton);
    OfferShopAtGemCells(stage);
}

}  // namespace content
