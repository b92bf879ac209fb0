// The board's pieces of the HUD.
#include "content/board/BoardParts.h"
#include "content/kit/Kit.h"
#include "foundation/currency/CurrencyView.h"
#include "merge/MergeSystem.h"
#include "merge/SellArea.h"
#include "merge/idle/IdleButton.h"
#include "merge/pocket/Pocket.h"
#include "merge/pocket/PocketView.h"
#include "screens/HUD.h"
#include "ui/buttons/HyperCasualButtonRewardedVideo.h"
#include "ui/buttons/PopupBuyWithVideo.h"

namespace content {
namespace {

/// Canvas units above the bottom of the HUD, level with Start.
constexpr float ButtonsY = 85;
constexpr float BuyX = -160;

IdleButtonProgress& AddBuyButton(RectObject& buttons, MergeSystem::IdleProgress& progress) {
    auto& button = kit::BareButton<IdleButtonProgress>(buttons, "Buy", {BuyX, ButtonsY, anchor::Bottom}, {350, 130});
    kit::AddBlock(button, palette::Green);
    kit::AddShine(button);
    button.priceView = kit::Amount(button, {-5, 25}, {170, 50}, "coin");
    button.icon = button.priceView->icon;
    button.levelText = kit::Label(button, {116, 23}, {84, 40}, "", {.size = 28, .align = kit::Align::Right});
    button.progressBar = kit::Bar(button, {35, -24}, {246, 34});

    auto& stand = kit::Group(button, "Drink", {-128, -33});
    stand.SetLocalScale(47);
    stand.SetLocalEuler({-15, 0, 0});
    progress.itemModelPosition = stand;
    progress.idleButtonProgress = button;
    return button;
}

/// It grows out of the buy button, and shows at four fifths of this size. It keeps to the screen's left edge, where
/// it covers no more of the locked row above than its lock, and leaves the row's text to be read.
void AddVideoBubble(RectObject& buttons, HyperCasualButton& buyButton) {
    constexpr Vector2 Size{228, 140};
    constexpr float X = -360 + 8 + Size.x * 0.8f / 2;
    auto& bubble = kit::Group(buttons, "BuyWithVideo", {X, ButtonsY + 80, anchor::Bottom}, Size);
    bubble.SetPivot(anchor::Bottom);
    kit::Speech(bubble, {}, Size);
    auto& popup = bubble.Add<PopupBuyWithVideo>();
    popup.parentButton = buyButton;
    popup.videoButton = kit::VideoButton(bubble, "FreeDrink", {}, {198, 100}, "FREE");
    popup.closeButton = kit::CloseButton(bubble, "CloseFreeDrink", {-22, 6, anchor::TopRight});
}

PocketView& AddPocketView(RectObject& buttons) {
    constexpr Vector2 Size{104, 104};
    auto& view = kit::Group(buttons, "PocketView", {-65, 90, anchor::Right}, Size).Add<PocketView>();
    view.button = kit::BareButton(view, "Pocket", {}, Size);
    kit::AddBlock(*view.button, palette::Gold);
    view.itemImage = kit::Icon(*view.button, {0, 6}, 84);

    auto& badge = kit::Group(*view.button, "Count", {8, -8, anchor::TopLeft});
    kit::Ball(badge, {}, 48, palette::Red);
    view.countTextField = kit::Label(badge, {}, {40, 36}, "", {.size = 28});

    constexpr Vector2 PopupSize{280, 76};
    auto& popup = kit::Group(view, "Info", {-12, 0, anchor::Left}, PopupSize).SetPivot(anchor::Right);
    kit::Speech(popup, {}, PopupSize, kit::Tail::None);
    view.infoPopupTextField = kit::Label(popup, {}, {250, 56}, "NO FREE CELLS", {.color = palette::Ink});
    return view;
}

Pocket& AddPocket(SceneObject& board, RectObject& buttons) {
    // In the board's view this is behind the pocket's button, which the drinks then seem to come out of.
    auto& pocket = board.AddChild("Pocket", {5.4f, 4, -0.5f}).Add<Pocket>();
    pocket.pocketViews = {AddPocketView(buttons)};
    return pocket;
}

SellArea& AddSellArea(const Stage& stage, SceneObject& board, RectObject& buttons) {
    constexpr Vector2 Size{700, 146};
    auto& look = kit::Group(buttons, "SellArea", {0, ButtonsY, anchor::Bottom}, Size);
    kit::Block(look, {}, Size, palette::Red);
    kit::Icon(look, {-130, 6}, 88, "trash");
    kit::Label(look, {50, 6}, {260, 90}, "SELL <sprite=0>", {.size = 60});

    // From a little before the last row to wherever the bottom of the tallest screen looks.
    auto& area = board.AddChild("SellArea", {0, 2, -16.3f}).Add<SellArea>();
    stage.config.Read("SellArea", area);
    area.Object().Add<engine::BoxCollider>(Vector3(24, 6, 12)).seeksContacts = true;
    area.canvasGroup = look.Add<engine::CanvasGroup>();
    area.canvasGroup->SetBlocksRaycasts(false);
    return area;
}

}  // namespace

void BuildBoardControls(const Stage& stage, MergeSystem& board) {
    auto& hud = stage.Get<HUD>();
    hud.buyButton = AddBuyButton(*hud.buttons, board.idleProgress);
    AddVideoBubble(*hud.buttons, *hud.buyButton);
    board.pocket = AddPocket(board.Object(), *hud.buttons);
    board.sellAreas = {AddSellArea(stage, board.Object(), *hud.buttons)};
}

}  // namespace content
