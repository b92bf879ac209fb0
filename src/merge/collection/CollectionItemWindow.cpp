/*
 * Shows a copy of a model on a panel that scales in over a dimmer, and spins it every late update.
 * A caller fills the panel through SetData and the text or price methods, then calls Open. Opening
 * and closing share one tween id, so each cancels the other. The dimmer is switched separately
 * from the panel.
 */
#include "merge/collection/CollectionItemWindow.h"

#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/data/Fields.h"
#include "engine/render/MeshRenderer.h"
#include "merge/ModelStand.h"
#include "ui/buttons/HyperCasualButtonRewardedVideo.h"

namespace {

constexpr float AnimationSeconds = 0.15f;
constexpr float DimmerAlpha = 0.9f;

}  // namespace

void CollectionItemWindow::Describe(engine::Fields& fields) {
    fields("itemScale", itemScale);
    fields("itemSpinSpeed", itemSpinSpeed);
}

void CollectionItemWindow::OnWake() {
    CloseNow();
    HideDimmer();
}

void CollectionItemWindow::OnEnable() {
    closeButton->onClicked.Add(*this, &CollectionItemWindow::Close);
}

void CollectionItemWindow::OnLateUpdate() {
    if (currentModel) ModelStand::Spin(*currentModel, itemSpinSpeed);
}

void CollectionItemWindow::OnDisable() {
    if (closeButton) closeButton->onClicked.RemoveAll(*this);
}

void CollectionItemWindow::Open() {
    Object().SetActive(true);
    dimmer->Object().SetActive(true);
    // A close still in progress would end in CloseNow and deactivate the panel that is opening.
    tween::Kill(*this);
    // The steps run one after the other: the panel grows for 0.15 s, then the dimmer fades in for
    // another 0.15 s.
    tween::Sequence(*this)
        .SetId(*this)
        .Append(tween::Scale(Object(), 1, AnimationSeconds))
        .Append(tween::Fade(*dimmer, DimmerAlpha, AnimationSeconds));
}

void CollectionItemWindow::Close() {
    // The dimmer is up while the viewer is open. A hurried second tap must not open the item under the close button.
    if (dimmer->Object().IsActive()) engine::EventSystem::Current().HoldPresses();
    tween::Kill(*this);
    tween::Scale(Object(), 0, AnimationSeconds).SetId(*this).OnComplete([this] { CloseNow(); });
    // The dimmer goes at once, while the panel is still shrinking.
    HideDimmer();
}

void CollectionItemWindow::CloseNow() {
    Object().SetLocalScale(0);
    Object().SetActive(false);
}

void CollectionItemWindow::HideDimmer() {
    dimmer->Object().SetActive(false);
    dimmer->SetAlpha(0);
}

void CollectionItemWindow::SetData(const engine::MeshRenderer& item, float scale, Callback onWatched) {
    // Must be set before SetItem, which reads it to size the model.
    itemScaleOverride = scale;
    SetItem(item);
    // Replaces the action of the item viewed before, so an empty callback also clears it.
    upgradeButton->actionWhenVideoIsWatched = std::move(onWatched);
}

void CollectionItemWindow::SetItem(const engine::MeshRenderer& model) {
    // The viewer owns its copy of the model and destroys the old one before making the next.
    if (currentModel) currentModel->Object().Destroy();

    currentModel = model.CopyTo(*itemContainer);
    // A scale of zero or less, such as DefaultScale, falls back to itemScale. With a height of 70,
    // a model 2 units high is scaled by 35, so models of different sizes look equally tall.
    const float height = itemScaleOverride > 0 ? itemScaleOverride : itemScale;
    ModelStand::Center(*currentModel, height / currentModel->LocalBounds().Size().y);
}

void CollectionItemWindow::ShowTextInfo(const std::string& text) {
    SetTextInfo(text);
    infoText->Object().Parent()->SetActive(true);
    HidePriceInfo();
}

void CollectionItemWindow::SetTextInfo(const std::string& text) {
    infoText->SetText(text);
}

void CollectionItemWindow::HideTextInfo() {
    infoText->Object().Parent()->SetActive(false);
}

void CollectionItemWindow::ShowPriceInfo(std::uint64_t price) {
    priceInfoText->SetText(fmt::format("+{}", price));
    // A price of 0 hides this row, and the info row is hidden below in either case.
    PriceRow().SetActive(price != 0);
    HideTextInfo();
}

void CollectionItemWindow::HidePriceInfo() {
    PriceRow().SetActive(false);
}

SceneObject& CollectionItemWindow::PriceRow() const {
    return *priceInfoText->Object().Parent()->Parent();
}

void CollectionItemWindow::SetUpgradeButtonInfoText(const std::string& text) {
    upgradeButtonInfoText->SetText(text);
}
