// A list of quest rows, one for each quest that it is given.
#pragma once

#include <vector>

#include "screens/quests/QuestsManager.h"

class QuestsView : public Component {
public:
    /// Holds the rows and nothing else.
    Ref<RectObject> itemsContainer;
    Prefab<QuestsViewItem> questsViewItemPrefab;
    std::vector<Ref<QuestsViewItem>> questsViewItems;

    /// Fills a new row with the quest and pops it in.
    QuestsViewItem& CreateQuestViewItem(QuestsManager::Quest& quest);
    /// The first row that shows the quest.
    void RemoveQuestViewItem(const QuestsManager::Quest& quest);
    void Clear();
};
