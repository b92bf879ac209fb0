/*
 * Counts purchases towards the next level and keeps the buy button's price, level, progress and
 * model in step with them. Initialize comes before the other calls, as it restores the state and
 * supplies the drinks whose models are copied. A click is merely passed on through OnClick;
 * LevelUp is what counts a purchase.
 */
#include "merge/IdleProgress.h"

#include "engine/data/Fields.h"
#include "engine/render/MeshRenderer.h"
#include "merge/idle/IdleButton.h"
#include "merge/items/Item.h"

namespace Tavrono::MergeSystem {
namespace {

/// Keeps the target of the highest level within an int.
constexpr int HighestProgressIncrement = 1000;

}  // namespace

void IdleProgress::SaveData::Describe(engine::Fields& fields) {
    fields("progress", progress);
    fields("level", level);
}

void IdleProgress::Describe(engine::Fields& fields) {
    fields("progressIncrement", progressIncrement);
    fields("initialPrice", initialPrice);
    fields("priceIncrement", priceIncrement);
    fields.Require(progressIncrement >= 1 && progressIncrement <= HighestProgressIncrement, "progressIncrement",
                   fmt::format("must be from 1 to {}", HighestProgressIncrement));
}

void IdleProgress::Initialize(const SaveData& data, const MergeSystemData& drinks) {
    mergeSystemData = drinks;
    currentLevel = MergeSystemData::ValidLevel(data.level);
    // The target depends on the level, which is therefore restored first. With an increment of 3
    // at level 2, a saved progress of 9 is cut to 6.
    currentProgress = std::clamp(data.progress, 0, TargetProgressAtCurrentLevel());
    idleButtonProgress->SetNormal();
    idleButtonProgress->onClicked.Add(*this, &IdleProgress::OnClickUp);
    UpdateButtonPrice();
    UpdateButtonProgress();
}

void IdleProgress::LevelUp() {
    // With an increment of 2, level 3 takes six purchases: the sixth reaches the target, and level
    // 4 starts at 0 of 8.
    if (++currentProgress >= TargetProgressAtCurrentLevel()) {
        ++currentLevel;
        currentProgress = 0;
        UpdateButtonPrice();
    }
    // Runs after a level change, so the button gets the new target.
    UpdateButtonProgress();
}

void IdleProgress::UpdateButtonPrice() {
    idleButtonProgress->UpdatePrice(CurrentPrice());
    idleButtonProgress->UpdateLevel(fmt::format("lvl {}", currentLevel));
    SpawnItemModel();
}

void IdleProgress::UpdateButtonProgress() {
    idleButtonProgress->SetProgress(currentProgress, TargetProgressAtCurrentLevel());
}

void IdleProgress::UpdateInteractivity(bool isAllowed) {
    if (isAllowed) {
        idleButtonProgress->Activate();
    } else {
        idleButtonProgress->Deactivate();
    }
}

void IdleProgress::SpawnItemModel() {
    // The previous copy goes first, or the models would pile up in the same spot.
    if (currentItemModel) currentItemModel->Object().Destroy();

    currentItemModel = mergeSystemData.GetItemPrefab(currentLevel)->Model().CopyTo(*itemModelPosition);
    // The copy sits exactly on its holder, whatever offset and scale it had in the prefab.
    currentItemModel->Object().SetLocalPosition(Vector3(0));
    currentItemModel->Object().SetLocalScale(1);
    currentItemModel->castsShadow = false;
}

}  // namespace Tavrono::MergeSystem
