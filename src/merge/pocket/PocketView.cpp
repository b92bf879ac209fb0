/*
 * Turns button clicks into an event that carries the view, and draws the state it is given. It
 * keeps no count of its own. The info popup grows, waits and shrinks in one tween sequence, then
 * is switched off.
 */
#include "merge/pocket/PocketView.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "ui/buttons/HyperCasualButton.h"

namespace {

constexpr float PopupScaleSeconds = 0.2f;
constexpr float PopupSeconds = 1.5f;

}  // namespace

void PocketView::OnEnable() {
    button->onClicked.Add(*this, &PocketView::OnClick);
}

void PocketView::OnDisable() {
    if (button) button->onClicked.RemoveAll(*this);
}

void PocketView::SetImage(const engine::SpritePtr& sprite) {
    itemImage->Object().SetActive(sprite != nullptr);
    itemImage->SetSprite(sprite);
}

void PocketView::SetCount(int count) {
    // At 0 the whole view disappears, at 1 the drink shows without a badge, and from 2 on the
    // badge shows too.
    Object().SetActive(count > 0);
    countTextField->Object().Parent()->SetActive(count > 1);
    countTextField->SetText(std::to_string(count));
}

void PocketView::ShowInfoPopup() {
    if (!Object().IsActive()) return;

    auto& popup = *infoPopupTextField->Object().Parent();
    popup.SetActive(true);
    // The label serves as the tween id. A repeated call ends the old sequence, whose hiding would
    // otherwise cut the new popup short.
    tween::Kill(*infoPopupTextField);
    tween::Sequence(*this)
        .SetId(*infoPopupTextField)
        .Append(tween::Scale(popup, 1, PopupScaleSeconds))
        .AppendInterval(PopupSeconds)
        .Append(tween::Scale(popup, 0, PopupScaleSeconds))
        .OnComplete([this] { HideInfoPopupNow(); });
}

void PocketView::ShowInfoPopup(const std::string& text) {
    infoPopupTextField->SetText(text);
    ShowInfoPopup();
}

void PocketView::HideInfoPopupNow() {
    auto& popup = *infoPopupTextField->Object().Parent();
    popup.SetActive(false);
    // The next popup grows from nothing.
    popup.SetLocalScale(0);
}
