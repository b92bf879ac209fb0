/*
 * Fills a scrolling page with cells, finds them again by id to change their state, and shows how
 * many are open. Initialize must come before AddItem, which passes the parent window on to each
 * new cell. The first time the page stays enabled long enough, it scrolls to the top.
 */
#include "merge/collection/CollectionMenu.h"

#include "engine/canvas/ScrollView.h"
#include "merge/collection/CollectionWindow.h"
#include "ui/widgets/ProgressBar.h"

namespace {

/// Real time, for the cells to be laid out.
constexpr float FirstScrollDelay = 0.05f;

}  // namespace

void CollectionMenu::OnEnable() {
    // Unscaled, so the delay also passes while game time is stopped. Once the scroll has happened,
    // later openings keep the player's position.
    if (!isScrolledToTop) tween::Delay(*this, FirstScrollDelay, [this] { ResetScroll(); }).SetId(*this).Unscaled();
}

void CollectionMenu::OnDisable() {
    // Cancels a pending first scroll. The flag is then still false, so the next enabling schedules
    // it again.
    tween::Kill(*this);
}

void CollectionMenu::Initialize(CollectionWindow& collectionWindow) {
    parentWindow = collectionWindow;
}

// The cell is returned so that the caller can set its state and click action.
CollectionItem& CollectionMenu::AddItem(const engine::SpritePtr& sprite, int id) {
    auto& cell = collectionItemPrefab.Instantiate(*content);
    cell.Initialize(*parentWindow, id, sprite, *scrollRect);
    currentItems.emplace_back(cell);
    return cell;
}

void CollectionMenu::ClearItems() {
    content->DestroyChildren();
    currentItems.clear();
    scrollRect->SetNormalizedPosition({0, 0});
}

Ref<CollectionItem> CollectionMenu::FindItem(int itemId) const {
    const auto found = std::ranges::find(currentItems, itemId, &CollectionItem::Id);
    return found != currentItems.end() ? *found : nullptr;
}

Ref<CollectionItem> CollectionMenu::MarkUnlocked(int itemId) {
    const auto cell = FindItem(itemId);
    if (cell && cell->CurrentState() != CollectionItem::State::Upgraded) cell->SetUnlocked();
    return cell;
}

void CollectionMenu::MarkUpgraded(int itemId) {
    if (const auto cell = FindItem(itemId)) cell->SetUpgraded();
}

void CollectionMenu::UpdateProgress(int currentAmount, int maxAmount) {
    // The count may exceed the page: 12 of 10 shows "10/10" and a full bar, while 3 of 12 fills a
    // quarter.
    const int amount = std::min(currentAmount, maxAmount);
    progressBar->SetText(fmt::format("{}/{}", amount, maxAmount));
    progressBar->UpdateFillNow(engine::Clamp01(static_cast<float>(amount) / static_cast<float>(maxAmount)));
}

void CollectionMenu::ResetScroll() {
    scrollRect->SetVerticalNormalizedPosition(1);
    isScrolledToTop = true;
}

// Frames the matching cell and clears the others, so an unknown id leaves none framed. The cells
// must be of the selectable kind, because the cast result is used unchecked.
void CollectionMenuSelectable::SelectItem(int itemId) {
    for (const auto& item : CurrentItems()) {
        auto& cell = *item.As<CollectionItemSelectable>();
        if (cell.Id() == itemId) {
            cell.ShowSelection();
        } else {
            cell.HideSelection();
        }
    }
}
