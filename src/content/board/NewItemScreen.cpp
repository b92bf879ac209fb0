// The layout of the new-item window.
#include "content/board/BoardParts.h"
#include "content/kit/Kit.h"
#include "merge/NewItemWindow.h"
#include "ui/buttons/HyperCasualButtonRewardedVideo.h"

namespace content {
namespace {

// The rays, the glow and the model all use this place, which keeps them concentric.
constexpr Vector2 ModelPlace{0, 120};
// The amount and the info rows share this height, so only one of them can be read at a time.
constexpr float RowsY = -105;

void AddModelStand(NewItemWindow& window) {
    kit::Rays(window, ModelPlace, 760);
    window.highlight = kit::Icon(window, ModelPlace, 520, "glow");
    window.itemContainer = kit::Group(window, "Model", ModelPlace);
    window.itemContainer->SetLocalEuler({-12, 0, 0});
    window.upgradeIndicator = kit::Icon(window, ModelPlace + Vector2(175, 115), 120, "upgrade");
}

void AddRows(NewItemWindow& window) {
    auto& amountRow = kit::Group(window, "Amount", {0, RowsY});
    kit::Icon(amountRow, {-75, 0}, 76, "coin");
    window.priceInfoText = kit::Label(amountRow, {85, 0}, {230, 76}, "", {60, palette::Gold, kit::Align::Left});

    auto& infoRow = kit::Group(window, "Info", {0, RowsY});
    window.infoText = kit::Label(infoRow, {}, {620, 90}, "", {.size = 36, .wraps = true});
}

void AddButtons(NewItemWindow& window) {
    // The text and the video button are placed relative to this group, so they move and hide as
    // one. The claim button hangs from the window itself and does not go with them. Its top is at
    // -382.5, about 30 units below the offer's button, which ends at -352.
    auto& offer = kit::Group(window, "Offer", {0, -290});
    window.upgradeButtonInfoText = kit::Label(offer, {0, 98}, {620, 50}, "", {.size = 36});
    window.upgradeButton = kit::VideoButton(offer, "Upgrade", {}, {480, 124}, "UPGRADE");
    window.claimButton = kit::Button(window, "Claim", {0, -450}, {320, 135}, palette::Green, "CLAIM");
}

}  // namespace

void BuildNewItemWindow(const Stage& stage) {
    auto& window = kit::Window<NewItemWindow>(stage, "NewItemWindow");
    stage.config.Read("NewItemWindow", window);
    AddModelStand(window);
    // The ribbon starts without text, and wrapping is turned on for titles too long for one line.
    window.headerText = kit::Ribbon(window, {0, 400}, {560, 140}, "");
    window.headerText->SetWrapping(true);
    AddRows(window);
    AddButtons(window);
}

}  // namespace content
