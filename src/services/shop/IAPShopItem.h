// Base of the shop's items: one card with an amount, a button and an optional info button.
#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "services/shop/IAPConfig.h"
#include "services/shop/IAPData.h"

class IAPShopItem : public Component {
public:
    Ref<engine::Label> descriptionTextField;
    Ref<engine::Label> amountTextField;
    Ref<engine::Image> icon;
    Ref<HyperCasualButton> button;
    /// The area of the get label, which gives way to the timer during a cooldown.
    Ref<SceneObject> getButton;
    /// Optional.
    Ref<HyperCasualButton> infoButton;
    /// What the info button shows; without one the button is hidden.
    std::string infoText;

    const IAPProductConfig& ProductConfig() const { return productConfig; }
    IAPData::IAPProductData& ProductData() const { return *productData; }

    virtual void Initialize(InfoPopup& popup, const IAPProductConfig& config, IAPData::IAPProductData& data);

    void SetAmount(std::uint64_t amount);
    void SetDescription(const std::string& text);
    void SetIcon(engine::SpritePtr sprite);
    void PlayPopInAnimation();

protected:
    IAPShopItem() = default;

    void OnDestroy() override;

    virtual void OnButtonClickUp() {}
    /// Counts the grant.
    virtual void GrandReward();

    InfoPopup& GetInfoPopup() const { return *infoPopup; }

private:
    void OnInfoButtonClickUp();

    Ref<InfoPopup> infoPopup;
    IAPProductConfig productConfig;
    IAPData::IAPProductData* productData = nullptr;
    std::int64_t tweenId = 0;
};
