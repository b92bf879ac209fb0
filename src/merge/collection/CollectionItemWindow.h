// The collection's viewer: a panel with one spinning model and the video that upgrades it.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/Vocabulary.h"

class HyperCasualButton;
class HyperCasualButtonRewardedVideo;

class CollectionItemWindow : public Component {
public:
    /// For SetData: the height that `itemScale` gives.
    static constexpr float DefaultScale = -1;

    Ref<SceneObject> itemContainer;
    Ref<engine::Image> dimmer;
    /// Its parent is the info row.
    Ref<engine::Label> infoText;
    /// Its parent's parent is the amount row.
    Ref<engine::Label> priceInfoText;
    Ref<engine::Label> upgradeButtonInfoText;
    Ref<HyperCasualButtonRewardedVideo> upgradeButton;
    Ref<HyperCasualButton> closeButton;
    Ref<SceneObject> upgradeIndicator;
    /// The height of the model, whatever its own size.
    float itemScale = 70;
    /// Degrees per second.
    float itemSpinSpeed = 10;

    void Describe(engine::Fields& fields);

    HyperCasualButtonRewardedVideo& UpgradeButton() const { return *upgradeButton; }
    Ref<engine::MeshRenderer> CurrentModel() const { return currentModel; }

    void Open();
    void Close();
    void CloseNow();

    /// `onWatched` is empty for an item that is upgraded already.
    void SetData(const engine::MeshRenderer& item, float scale, Callback onWatched);
    void SetItem(const engine::MeshRenderer& model);

    /// The info row and the amount row hide each other. A price of 0 shows neither.
    void ShowTextInfo(const std::string& text);
    void SetTextInfo(const std::string& text);
    void HideTextInfo();
    void ShowPriceInfo(std::uint64_t price);
    void HidePriceInfo();
    void SetUpgradeButtonInfoText(const std::string& text);
    void ShowUpgradedIndicator() { upgradeIndicator->SetActive(true); }
    void HideUpgradedIndicator() { upgradeIndicator->SetActive(false); }

private:
    void OnWake() override;
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    void HideDimmer();
    SceneObject& PriceRow() const;

    float itemScaleOverride = DefaultScale;
    Ref<engine::MeshRenderer> currentModel;
};
