// A row of icons and amounts, one item per currency of a price or per given text. Every fill clears the row first.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/render/Handles.h"
#include "foundation/Vocabulary.h"

class AdaptivePriceViewItem;
class Price;

class AdaptivePriceView : public Component {
public:
    Prefab<AdaptivePriceViewItem> itemPrefab;
    Ref<SceneObject> content;

    void Fill(const Price& price) { FillWithPrefix(price, ""); }
    void FillWithPrefix(const Price& price, const std::string& prefix);
    /// The icon is a sprite tag in the text.
    void FillNoIcon(const Price& price);
    void FillNoIconWithExperience(const Price& price);
    void Fill(const std::vector<std::pair<engine::SpritePtr, std::string>>& entries);
    void Fill(const std::vector<std::string>& texts);
    /// Destroys every child of `content`, whoever made it.
    void Clear();

    void SetTextColor(Color color);
    void SetCurrentItemsText(const std::string& newText);

private:
    AdaptivePriceViewItem& AddItem();

    std::vector<Ref<AdaptivePriceViewItem>> items;
};
