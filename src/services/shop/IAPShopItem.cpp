/*
 * Holds what the shop's cards share: the links to their settings, saved record and message bubble,
 * the button subscriptions and the pop-in animation. Initialize must run before a card is used, as
 * the record pointer is null until then. Derived cards override OnButtonClickUp and GrandReward to
 * pay.
 */
#include "services/shop/IAPShopItem.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "foundation/text/TextExtensions.h"
#include "ui/buttons/HyperCasualButton.h"
#include "ui/popups/InfoPopup.h"

namespace {

constexpr float PopScale = 1.1f;
constexpr float PopInTime = 0.15f;
constexpr float SettleTime = 0.25f;

}  // namespace

void IAPShopItem::Initialize(InfoPopup& popup, const IAPProductConfig& config, IAPData::IAPProductData& data) {
    infoPopup = popup;
    // A copy of the settings, while the record below stays the caller's and must outlive the card.
    productConfig = config;
    productData = &data;
    tweenId = InstanceId();

    // OnButtonClickUp is virtual, so the click reaches the derived card's override.
    button->onClicked.Add(*this, &IAPShopItem::OnButtonClickUp);
    if (infoButton) {
        infoButton->onClicked.Add(*this, &IAPShopItem::OnInfoButtonClickUp);
        infoButton->Object().SetActive(!infoText.empty());
    }
    // Only the first currency of the reward is shown; an empty reward has no front to read and
    // leaves the label as it is.
    if (!productConfig.Reward.IsEmpty()) SetAmount(productConfig.Reward.Currencies().front().Amount());
}

void IAPShopItem::OnDestroy() {
    if (button) button->onClicked.Remove(*this, &IAPShopItem::OnButtonClickUp);
    if (infoButton) infoButton->onClicked.Remove(*this, &IAPShopItem::OnInfoButtonClickUp);
}

void IAPShopItem::OnInfoButtonClickUp() {
    infoPopup->Show(infoText);
}

void IAPShopItem::GrandReward() {
    ++productData->PurchasesCount;
}

void IAPShopItem::SetAmount(std::uint64_t amount) {
    amountTextField->SetText(TextExtensions::GetNumberWithAbbreviation(amount));
}

void IAPShopItem::SetDescription(const std::string& text) {
    descriptionTextField->SetText(text);
}

void IAPShopItem::SetIcon(engine::SpritePtr sprite) {
    icon->SetSprite(std::move(sprite));
}

void IAPShopItem::PlayPopInAnimation() {
    Object().SetLocalScale(0);
    // Ends a pop-in that is still running under this id, so two sequences do not scale the card at
    // once. The new one grows it from 0 to 1.1 in 0.15, then settles it at 1 in 0.25.
    tween::Kill(tweenId);
    tween::Sequence(*this)
        .SetId(tweenId)
        .Append(tween::Scale(Object(), PopScale, PopInTime))
        .Append(tween::Scale(Object(), 1.0f, SettleTime));
}
