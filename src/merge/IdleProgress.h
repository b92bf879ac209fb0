// The state behind the board's buy button: the level on sale, its price, and the purchases that lead to the next level.
#pragma once

#include <cstdint>

#include "foundation/Vocabulary.h"
#include "foundation/math/Saturate.h"
#include "merge/MergeSystemData.h"

class IdleButtonProgress;

namespace Tavrono::MergeSystem {

class IdleProgress : public engine::Referable {
public:
    struct SaveData {
        std::int32_t progress = 0;
        std::int32_t level = 1;

        void Describe(engine::Fields& fields);
    };

    Ref<IdleButtonProgress> idleButtonProgress;
    /// Where the button shows the drink on sale.
    Ref<SceneObject> itemModelPosition;
    /// Level L takes L times this many purchases.
    int progressIncrement = 1;
    std::uint64_t initialPrice = 0;
    std::uint64_t priceIncrement = 0;

    Event<> OnClick;

    void Describe(engine::Fields& fields);

    int CurrentLevel() const { return currentLevel; }
    int CurrentProgress() const { return currentProgress; }
    int TargetProgressAtCurrentLevel() const { return progressIncrement * currentLevel; }
    std::uint64_t InitialPrice() const { return initialPrice; }
    std::uint64_t CurrentPrice() const { return GetPrice(currentLevel - 1); }
    /// What a drink of this level is worth: one increment more than it costs to buy.
    std::uint64_t GetPrice(int level) const { return SaturatedStep(initialPrice, priceIncrement, level); }

    void Initialize(const SaveData& data, const MergeSystemData& drinks);
    SaveData CreateSaveData() const { return {currentProgress, currentLevel}; }
    /// Counts one purchase.
    void LevelUp();

    void OnClickUp() { OnClick.Raise(); }
    void UpdateButtonPrice();
    void UpdateButtonProgress();
    void UpdateInteractivity(bool isAllowed);
    void SpawnItemModel();

private:
    MergeSystemData mergeSystemData;
    Ref<engine::MeshRenderer> currentItemModel;
    int currentLevel = 1;
    int currentProgress = 0;
};

}  // namespace Tavrono::MergeSystem
