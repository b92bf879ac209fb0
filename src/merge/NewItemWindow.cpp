/*
 * Presents a copy of one model with a header, a claim button and a button for a rewarded video.
 * SetData supplies the model and both callbacks, and the other setters adjust texts and visibility
 * for the offer at hand. While the window is open the player's controls are held off, and closing
 * restores the state they should have by then. The copy lives until the next SetItem or until
 * Close.
 */
#include "merge/NewItemWindow.h"

#include <utility>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/data/Fields.h"
#include "engine/render/MeshRenderer.h"
#include "level/VibrationController.h"
#include "level/input/PlayerController.h"
#include "merge/ModelStand.h"
#include "ui/buttons/HyperCasualButtonRewardedVideo.h"
#include "ui/effects/ParticlesController.h"
#include "ui/windows/UI.h"

namespace {

constexpr Vector2 BigClaimButton{320, 135};
constexpr Vector2 SmallClaimButton{260, 120};

// The texts and the upgrade button are switched through their parents, so whatever surrounds them
// appears and disappears with them.
void SetParentActive(const Component& child, bool isActive) {
    child.Object().Parent()->SetActive(isActive);
}

}  // namespace

void NewItemWindow::Describe(engine::Fields& fields) {
    fields("itemScale", itemScale);
    fields("itemSpinSpeed", itemSpinSpeed);
    fields("upgradedHighlightColor", upgradedHighlightColor);
}

void NewItemWindow::OnWake() {
    UIWindow::OnWake();
    Instance = *this;
    HideUpgradedIndicator();
}

void NewItemWindow::OnLateUpdate() {
    if (currentModel) ModelStand::Spin(*currentModel, itemSpinSpeed);
}

void NewItemWindow::SignEvents() {
    claimButton->onClicked.Add(*this, &NewItemWindow::OnClaimButtonClick);
    PlayerController::Instance->OnActivityChanged.Add(*this, &NewItemWindow::OnControlsChanged);
}

void NewItemWindow::Open() {
    UI::Instance->ShowDimmer();
    ParticlesController::Instance->GetFireworks().StartFireworks();
    HoldControls();
    OnOpened.Raise();
}

// Opened while the controls are on, it remembers true and switches them off. Opened again before
// closing, it finds them off but keeps the true, so Close still switches them on.
void NewItemWindow::HoldControls() {
    auto& gate = *PlayerController::Instance;
    // Opened again over itself, it still owes what it found the first time.
    if (!isHoldingControls) wereControlsEnabledOnOpen = gate.IsEnabled();
    // Its own switching off is no change to put back.
    isHoldingControls = false;
    gate.Disable();
    isHoldingControls = true;
}

void NewItemWindow::OnControlsChanged(bool areEnabled) {
    // A change made by others while the window is open becomes the state to restore, instead of
    // the one found at opening.
    if (isHoldingControls) wereControlsEnabledOnOpen = areEnabled;
}

void NewItemWindow::RemoveEvents() {
    // Clears every listener, including the claim callbacks added by SetData, which would otherwise
    // pile up and run again on later claims.
    if (claimButton) claimButton->onClicked.Clear();
    if (PlayerController::Instance) PlayerController::Instance->OnActivityChanged.RemoveAll(*this);
}

void NewItemWindow::Close() {
    DestroyItem();
    UI::Instance->HideDimmer();
    RemoveDestroyable();
    // A later SetItem without SetData then does not inherit this scale.
    itemScaleOverride = DefaultScale;
    // Closing at start-up, when the window was never open, leaves the gate to the others.
    if (!std::exchange(isHoldingControls, false)) return;
    // The hold has already ended here, so OnControlsChanged ignores the event this raises.
    wereControlsEnabledOnOpen ? PlayerController::Instance->Enable() : PlayerController::Instance->Disable();
}

void NewItemWindow::OnClaimButtonClick() {
    // Taken off at the first click, so that a second one does not raise OnClaimed again.
    claimButton->onClicked.Remove(*this, &NewItemWindow::OnClaimButtonClick);
    VibrationController::Instance->TriggerLightImpact();
    OnClaimed.Raise();
}

void NewItemWindow::SetData(const engine::MeshRenderer& item, const std::string& header, float scale,
                            Callback onClaimed, Callback onUpgraded) {
    // Before SetItem, which reads it to size the copy.
    itemScaleOverride = scale;
    SetItem(item);
    SetHeaderText(header);
    // Assigned, so an empty callback wipes the one from the last offer. The claim callback below
    // is added beside the window's own listener instead.
    upgradeButton->actionWhenVideoIsWatched = std::move(onUpgraded);
    if (onClaimed) claimButton->onClicked.Add(*this, std::move(onClaimed));
}

void NewItemWindow::SetItem(const engine::MeshRenderer& model) {
    DestroyItem();
    currentModel = model.CopyTo(*itemContainer);
    // A positive override wins; zero or less falls back to the configured itemScale.
    const float size = itemScaleOverride > 0 ? itemScaleOverride : itemScale;
    // Read before Center overwrites the scale. If a canvas unit were 0.01 world units, a world
    // scale of 0.5 would give 50, and a size of 2 a local scale of 100.
    const float scaleOnCanvas = currentModel->Object().WorldScale().x / engine::Canvas::WorldUnitsPerUnit;
    ModelStand::Center(*currentModel, size * scaleOnCanvas);
}

void NewItemWindow::DestroyItem() {
    if (currentModel) currentModel->Object().Destroy();
    // Tells OnLateUpdate that there is nothing left to spin.
    currentModel = nullptr;
}

void NewItemWindow::SetHeaderText(const std::string& text) {
    headerText->SetText(text);
}

void NewItemWindow::ShowPriceInfo(std::uint64_t price) {
    priceInfoText->SetText(fmt::format("+{}", price));
    // A price of 0 hides the price, and as the text info is hidden next, neither of the two is
    // shown.
    SetParentActive(*priceInfoText, price != 0);
    HideTextInfo();
}

void NewItemWindow::HidePriceInfo() {
    SetParentActive(*priceInfoText, false);
}

void NewItemWindow::ShowTextInfo(const std::string& text) {
    infoText->SetText(text);
    SetParentActive(*infoText, true);
    // Price and text exclude each other, so showing one hides the other.
    HidePriceInfo();
}

void NewItemWindow::HideTextInfo() {
    SetParentActive(*infoText, false);
}

void NewItemWindow::ShowUpgradeButton() {
    SetParentActive(*upgradeButton, true);
}

void NewItemWindow::HideUpgradeButton() {
    SetParentActive(*upgradeButton, false);
}

void NewItemWindow::SetUpgradeButtonInfoText(const std::string& text) {
    upgradeButtonInfoText->SetText(text);
}

void NewItemWindow::SetUpgradeButtonText(const std::string& text) {
    upgradeButton->Text().SetText(text);
}

void NewItemWindow::ShowUpgradedIndicator() {
    upgradeIndicator->Object().SetActive(true);
    highlight->SetColor(upgradedHighlightColor);
}

void NewItemWindow::HideUpgradedIndicator() {
    upgradeIndicator->Object().SetActive(false);
    highlight->SetColor(engine::colors::White);
}

// Sets the indicator and the video button together, so that a drink shown as upgraded does not
// also offer its video.
void NewItemWindow::ShowUpgradeState(bool isUpgraded) {
    if (isUpgraded) {
        ShowUpgradedIndicator();
        UpgradeButton().SetWatched();
    } else {
        HideUpgradedIndicator();
        UpgradeButton().SetActive();
    }
}

void NewItemWindow::MakeClaimButtonBig() {
    claimButton->SetBaseRectSize(BigClaimButton);
}

void NewItemWindow::MakeClaimButtonSmall() {
    claimButton->SetBaseRectSize(SmallClaimButton);
}

// The label keeps its text between openings, so an offer that wants this one has to undo an
// earlier SKIP.
void NewItemWindow::ResetClaimButtonText() {
    claimButton->Text().SetText("CLAIM");
}

void NewItemWindow::SetClaimButtonTextSkip() {
    claimButton->Text().SetText("SKIP");
}
