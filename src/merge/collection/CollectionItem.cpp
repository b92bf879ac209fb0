/*
 * Draws a collection cell from its state and keeps the id by which its page finds it. Initialize
 * looks up the effects that SetState switches, so it must run before the first state is set. The
 * selection frame is independent of the state.
 */
#include "merge/collection/CollectionItem.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/ShadowEffect.h"
#include "engine/canvas/ShineEffect.h"
#include "merge/collection/CollectionWindow.h"
#include "ui/buttons/HyperCasualButton.h"

namespace {

constexpr Color Silhouette = engine::colors::Black.WithAlpha(0.5f);

}  // namespace

void CollectionItem::Initialize(CollectionWindow& collectionWindow, int itemId, const engine::SpritePtr& sprite,
                                engine::ScrollView& scrollRect) {
    parentWindow = collectionWindow;
    shadow = icon->Object().Get<engine::ShadowEffect>();
    // Optional: SetState checks this effect for null, but uses the shadow without a check.
    shinyEffect = bg->Object().Find<engine::ShineEffect>();
    SetId(itemId);
    SetSprite(sprite);
    SetScrollRect(scrollRect);
}

void CollectionItem::SetSprite(const engine::SpritePtr& sprite) {
    icon->SetSprite(sprite);
}

void CollectionItem::SetScrollRect(engine::ScrollView& scrollRect) {
    button->SetScrollRect(scrollRect);
}

// Redraws the whole cell. Locked shows a dark icon and neither mark, Unlocked shows the upgrade
// sign, and Upgraded swaps that sign for the rank frame.
void CollectionItem::SetState(State state) {
    currentState = state;
    const bool isOpen = state != State::Locked;
    bg->SetSprite(isOpen ? unlockedBg : lockedBg);
    icon->SetColor(isOpen ? engine::colors::White : Silhouette);
    shadow->SetEnabled(isOpen);
    if (shinyEffect) shinyEffect->SetEnabled(isOpen);
    upgradeIndicator->SetActive(state == State::Unlocked);
    rankOutline->Object().SetActive(state == State::Upgraded);
}

// Changes the frame but not the stored state, so the next SetState overrides it.
void CollectionItem::ShowRankIndicator() {
    rankOutline->Object().SetActive(true);
}

void CollectionItem::HideRankIndicator() {
    rankOutline->Object().SetActive(false);
}

void CollectionItemSelectable::ShowSelection() {
    outline->Object().SetActive(true);
}

void CollectionItemSelectable::HideSelection() {
    outline->Object().SetActive(false);
}
