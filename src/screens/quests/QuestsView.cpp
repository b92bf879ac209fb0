/*
 * Keeps the row objects in the container and the list of references to them in step.
 */
#include "screens/quests/QuestsView.h"

#include <algorithm>

#include "screens/quests/QuestsViewItem.h"

QuestsViewItem& QuestsView::CreateQuestViewItem(QuestsManager::Quest& quest) {
    auto& row = questsViewItemPrefab.Instantiate(*itemsContainer);
    questsViewItems.emplace_back(row);
    row.Initialize(quest);
    row.PlayShowAnimation({});
    return row;
}

void QuestsView::RemoveQuestViewItem(const QuestsManager::Quest& quest) {
    // A row that was destroyed elsewhere leaves a null entry, so each is tested first.
    const auto found = std::ranges::find_if(
        questsViewItems, [&](const Ref<QuestsViewItem>& row) { return row && row->Quest() == &quest; });
    // A quest without a row here is simply ignored.
    if (found == questsViewItems.end()) return;
    (*found)->Object().Destroy();
    questsViewItems.erase(found);
}

void QuestsView::Clear() {
    itemsContainer->DestroyChildren();
    questsViewItems.clear();
}
