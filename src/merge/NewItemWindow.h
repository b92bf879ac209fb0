// The window that celebrates a new drink or object and offers a bonus for a video. It never closes itself: whoever
// opens it says what its two buttons do, and the claim opens another window.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/Vocabulary.h"
#include "ui/windows/UIWindow.h"

class DestroyableUpgradeable;
class HyperCasualButton;
class HyperCasualButtonRewardedVideo;

class NewItemWindow : public UIWindow {
public:
    static inline Ref<NewItemWindow> Instance;
    /// For SetData: the size that `itemScale` gives.
    static constexpr float DefaultScale = -1;

    Ref<SceneObject> itemContainer;
    Ref<engine::Label> headerText;
    /// The parents of these two are their rows.
    Ref<engine::Label> priceInfoText;
    Ref<engine::Label> infoText;
    Ref<engine::Label> upgradeButtonInfoText;
    Ref<HyperCasualButton> claimButton;
    /// Shown and hidden together with its parent.
    Ref<HyperCasualButtonRewardedVideo> upgradeButton;
    Ref<engine::Image> upgradeIndicator;
    Ref<engine::Image> highlight;
    /// Canvas units for each unit of the model.
    float itemScale = 70;
    /// Degrees per second.
    float itemSpinSpeed = 10;
    Color upgradedHighlightColor;

    Event<> OnOpened;
    Event<> OnClaimed;

    void Describe(engine::Fields& fields);

    HyperCasualButtonRewardedVideo& UpgradeButton() const { return *upgradeButton; }
    Ref<engine::MeshRenderer> CurrentModel() const { return currentModel; }
    Ref<const DestroyableUpgradeable> CurrentDestroyable() const { return currentDestroyable; }

    /// Either action may be empty.
    void SetData(const engine::MeshRenderer& item, const std::string& header, float scale, Callback onClaimed,
                 Callback onUpgraded);
    void SetItem(const engine::MeshRenderer& model);
    void DestroyItem();
    void SetDestroyable(Ref<const DestroyableUpgradeable> destroyable) { currentDestroyable = destroyable; }
    void RemoveDestroyable() { currentDestroyable = nullptr; }

    void SetHeaderText(const std::string& text);
    /// The amount row and the info row hide each other. A price of 0 shows neither.
    void ShowPriceInfo(std::uint64_t price);
    void HidePriceInfo();
    void ShowTextInfo(const std::string& text);
    void HideTextInfo();

    void ShowUpgradeButton();
    void HideUpgradeButton();
    void SetUpgradeButtonInfoText(const std::string& text);
    void SetUpgradeButtonText(const std::string& text);
    void ShowUpgradedIndicator();
    void HideUpgradedIndicator();
    /// The indicator and the video button together: an upgraded item shows its mark and offers no video.
    void ShowUpgradeState(bool isUpgraded);

    void MakeClaimButtonBig();
    void MakeClaimButtonSmall();
    void ResetClaimButtonText();
    void SetClaimButtonTextSkip();

private:
    void OnWake() override;
    void OnLateUpdate() override;
    void Open() override;
    void Close() override;
    void SignEvents() override;
    void RemoveEvents() override;

    void OnClaimButtonClick();
    void HoldControls();
    void OnControlsChanged(bool areEnabled);

    float itemScaleOverride = DefaultScale;
    /// What the board's input gate goes back to when the window closes: what it was when the window opened, or
    /// what the level flow or a cover set since.
    bool wereControlsEnabledOnOpen = false;
    bool isHoldingControls = false;
    Ref<engine::MeshRenderer> currentModel;
    Ref<const DestroyableUpgradeable> currentDestroyable;
};
