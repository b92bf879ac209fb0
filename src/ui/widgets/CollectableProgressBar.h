// A row of slots that fill up one by one: the gifts of a level.
#pragma once

#include <vector>

#include "foundation/Vocabulary.h"

class CollectableProgressBarItem : public Component {
public:
    Ref<engine::Image> icon;

    void MakeEmpty();
    void MakeCollected();
    void Popup();
};

class CollectableProgressBar : public Component {
public:
    Prefab<CollectableProgressBarItem> itemPrefab;

    void CreateItems(int count);
    void UpdateItems(int collectedItemsAmount);
    void PopupLastCollected();
    void Clear();

private:
    std::vector<Ref<CollectableProgressBarItem>> items;
    /// In the order in which they were first collected.
    std::vector<Ref<CollectableProgressBarItem>> collectedItems;
};
