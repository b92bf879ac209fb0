/*
 * CreateItems makes a row of empty slots, and UpdateItems then takes the total collected so far,
 * not an increase. Slots are recorded when first filled, which tells PopupLastCollected which one
 * to pop.
 */
#include "ui/widgets/CollectableProgressBar.h"

#include <algorithm>

#include "engine/canvas/Image.h"

namespace {

constexpr float PopScale = 1.25f;
constexpr float PopTime = 0.15f;

}  // namespace

void CollectableProgressBarItem::MakeEmpty() {
    icon->Object().SetActive(false);
}

void CollectableProgressBarItem::MakeCollected() {
    icon->Object().SetActive(true);
}

void CollectableProgressBarItem::Popup() {
    // Replaces a pop in progress, so that two do not drive the scale at once.
    tween::Kill(*this);
    tween::Sequence(*this)
        .SetId(*this)
        .Append(tween::Scale(Object(), PopScale, PopTime))
        .Append(tween::Scale(Object(), 1.0f, PopTime));
}

void CollectableProgressBar::CreateItems(int count) {
    Clear();
    for (int i = 0; i < count; ++i) items.emplace_back(itemPrefab.Instantiate(Object()))->MakeEmpty();
}

void CollectableProgressBar::UpdateItems(int collectedItemsAmount) {
    for (int i = 0; i < std::ssize(items); ++i) {
        const auto& item = items[i];
        // With 5 slots and an amount of 2, slots 0 and 1 are filled and 2 to 4 emptied.
        if (i >= collectedItemsAmount) {
            item->MakeEmpty();
            continue;
        }
        item->MakeCollected();
        // Slots filled earlier come by again at each update and must not be recorded twice.
        if (std::ranges::find(collectedItems, item) == collectedItems.end()) collectedItems.push_back(item);
    }
}

void CollectableProgressBar::PopupLastCollected() {
    if (!collectedItems.empty()) collectedItems.back()->Popup();
}

void CollectableProgressBar::Clear() {
    Object().DestroyChildren();
    items.clear();
    collectedItems.clear();
}
