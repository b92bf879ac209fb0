// One page of the collection: a scrolling grid of cells under a progress bar. On the selectable kind one cell is
// chosen.
#pragma once

#include <vector>

#include "merge/collection/CollectionItem.h"

class ProgressBar;

class CollectionMenu : public Component {
public:
    Ref<ProgressBar> progressBar;
    Ref<engine::ScrollView> scrollRect;
    /// Parent of the cells.
    Ref<SceneObject> content;
    Prefab<CollectionItem> collectionItemPrefab;

    const std::vector<Ref<CollectionItem>>& CurrentItems() const { return currentItems; }

    void Initialize(CollectionWindow& collectionWindow);
    CollectionItem& AddItem(const engine::SpritePtr& sprite, int id);
    void ClearItems();

    /// Returns the cell, or none for an unknown id. An upgraded cell stays upgraded.
    Ref<CollectionItem> MarkUnlocked(int itemId);
    void MarkUpgraded(int itemId);
    void UpdateProgress(int currentAmount, int maxAmount);
    void ResetScroll();

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<CollectionItem> FindItem(int itemId) const;

    std::vector<Ref<CollectionItem>> currentItems;
    Ref<CollectionWindow> parentWindow;
    bool isScrolledToTop = false;
};

class CollectionMenuSelectable : public CollectionMenu {
public:
    void SelectItem(int itemId);
};
