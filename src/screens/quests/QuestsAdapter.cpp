/*
 * Turns game events into flags that quest conditions can poll, and answers quest events with gold
 * and particles. Handlers write into raised; OnLateUpdate moves that to published, which the
 * conditions read. AssignConditions ties quest ids to those conditions, and OnEnable and OnDisable
 * must list the same subscriptions.
 */
#include "screens/quests/QuestsAdapter.h"

#include <initializer_list>
#include <utility>

#include "level/CurrencyController.h"
#include "level/GameManager.h"
#include "level/LevelController.h"
#include "level/destroyables/Candy.h"
#include "level/destroyables/Gift.h"
#include "merge/MergeSystem.h"
#include "merge/items/BoxMergable.h"
#include "screens/quests/QuestsViewItem.h"
#include "ui/effects/AttractableParticlesSystemUI.h"
#include "ui/windows/UI.h"

namespace {

// The number is the same whatever the reward's size.
constexpr int RewardParticles = 5;

using Flags = QuestsAdapter::Flags;
using Condition = QuestsManager::Condition;

// The condition can outlive the adapter, so it holds a reference and tests it at each call;
// without an adapter it is false. The member pointer lets one function serve every flag.
Condition WhenSet(const QuestsAdapter& adapter, bool Flags::*flag) {
    return [adapter = Ref<const QuestsAdapter>(adapter), flag] { return adapter && adapter->Published().*flag; };
}

// The comparison is strict: with level 4, a merge has to produce level 5 or higher.
Condition WhenMergedAbove(const QuestsAdapter& adapter, int level) {
    return [adapter = Ref<const QuestsAdapter>(adapter), level] {
        return adapter && adapter->Published().maxDrinkLevel > level;
    };
}

}  // namespace

void QuestsAdapter::AssignConditions(QuestsManager& manager) {
    // Gives every id in the list the same condition.
    const auto assign = [&](std::initializer_list<int> ids, const Condition& condition) {
        for (const int id : ids) manager.AssignConditions(id, condition, {});
    };
    assign({0, 7, 14, 21, 27}, WhenSet(*this, &Flags::isDrinkBought));
    assign({1, 8, 15, 32}, WhenSet(*this, &Flags::levelCompleted));
    assign({2, 9, 16, 22, 28}, WhenSet(*this, &Flags::isDrinkMerged));
    assign({3, 12, 17, 24, 29}, WhenSet(*this, &Flags::isGiftPoped));
    assign({4, 11, 19, 23, 31}, WhenSet(*this, &Flags::isBoxOpened));
    assign({5, 10, 18, 25, 30}, WhenSet(*this, &Flags::isCandyPoped));
    assign({6}, WhenMergedAbove(*this, 4));
    assign({13}, WhenMergedAbove(*this, 6));
    assign({20}, WhenMergedAbove(*this, 7));
    assign({26}, WhenMergedAbove(*this, 8));
    assign({33}, WhenMergedAbove(*this, 9));
}

void QuestsAdapter::OnEnable() {
    auto& board = GameManager::Instance->MergeSystem();
    LevelController::Instance->OnLevelComplete.Add(*this, &QuestsAdapter::OnLevelComplete);
    board.OnItemBought.Add(*this, &QuestsAdapter::OnItemBought);
    board.OnMerge.Add(*this, &QuestsAdapter::OnMerge);
    Gift::OnGiftPopped.Add(*this, &QuestsAdapter::OnGiftPopped);
    BoxMergable::OnUnpacked.Add(*this, &QuestsAdapter::OnBoxUnpacked);
    Candy::OnPop.Add(*this, &QuestsAdapter::OnCandyPopped);
    QuestsManager::Quest::OnCompleted.Add(*this, &QuestsAdapter::PayReward);
    QuestsViewItem::OnCompletePlayStarted.Add(*this, &QuestsAdapter::PlayRewardParticles);
}

void QuestsAdapter::OnDisable() {
    // The board and the level controller are reached without a check, so both must still exist
    // when this is disabled.
    auto& board = GameManager::Instance->MergeSystem();
    LevelController::Instance->OnLevelComplete.Remove(*this, &QuestsAdapter::OnLevelComplete);
    board.OnItemBought.Remove(*this, &QuestsAdapter::OnItemBought);
    board.OnMerge.Remove(*this, &QuestsAdapter::OnMerge);
    Gift::OnGiftPopped.Remove(*this, &QuestsAdapter::OnGiftPopped);
    BoxMergable::OnUnpacked.Remove(*this, &QuestsAdapter::OnBoxUnpacked);
    Candy::OnPop.Remove(*this, &QuestsAdapter::OnCandyPopped);
    QuestsManager::Quest::OnCompleted.Remove(*this, &QuestsAdapter::PayReward);
    QuestsViewItem::OnCompletePlayStarted.Remove(*this, &QuestsAdapter::PlayRewardParticles);
}

void QuestsAdapter::OnLateUpdate() {
    // Everything raised since the last late update is published together and raised starts empty.
    // A flag thus stays visible until the next late update, whatever the order in which conditions
    // and events ran, and then drops unless it was raised again.
    published = std::exchange(raised, {});
}

void QuestsAdapter::OnMerge(Item& item) {
    // Merged boxes do not count as drinks and leave both fields untouched.
    if (dynamic_cast<BoxMergable*>(&item)) return;
    raised.isDrinkMerged = true;
    raised.maxDrinkLevel = item.Level();
}

// Pays when the quest completes, independently of the particles, which wait for the row to start
// its completion effect.
void QuestsAdapter::PayReward(QuestsManager::Quest& quest) {
    CurrencyController::Instance->Gold().Add(quest.Data.reward);
}

void QuestsAdapter::PlayRewardParticles(QuestsViewItem& row) {
    // The particles start from the position of the quest's own row.
    UI::Instance->AttractablePSGold().Play(row.Object().Position(), RewardParticles);
}
