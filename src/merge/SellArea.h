// A drop zone that shows while an item is dragged, and buys back what is dropped in it for half its worth.
#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "foundation/Vocabulary.h"
#include "merge/Forward.h"

namespace Tavrono::MergeSystem {

class SellArea : public Component, public engine::TriggerListener {
public:
    Ref<engine::CanvasGroup> canvasGroup;
    float fadeDuration = 0.5f;

    void Describe(engine::Fields& fields);

    void Initialize(MergeSystem& board);
    void Show();
    void Hide();
    void HideNow();

    /// The items inside the trigger.
    const std::vector<Ref<Item>>& Items() const { return items; }
    bool IsInSellArea(Item& item) const;
    void AddItem(Item& item);
    void RemoveItem(Item& item);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    Item* ItemOf(const engine::Collider& collider) const;
    void TrySell(Item& item);

    Ref<MergeSystem> mergeSystem;
    std::vector<Ref<Item>> items;
};

}  // namespace Tavrono::MergeSystem
