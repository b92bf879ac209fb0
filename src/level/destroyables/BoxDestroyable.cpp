/*
 * Spawns the merge box at once but inactive, then moves itself to the cell. Land reveals the box,
 * whether it is reached through the killed tween or through the object's destruction.
 */
#include "level/destroyables/BoxDestroyable.h"

#include "level/GameManager.h"
#include "merge/MergeSystem.h"
#include "merge/grid/Cell.h"
#include "merge/grid/Grid.h"
#include "merge/items/Item.h"

void BoxDestroyable::Pop() {
    if (IsPopped()) return;

    MarkPopped();
    const auto flight = tween::Sequence(*this).SetId(*this).OnComplete([this] { Object().Destroy(); });

    auto& board = GameManager::Instance->MergeSystem();
    const auto cell = board.GetGrid().GetFreeCell();
    // With no move appended, the sequence has only its completion step, which destroys the object.
    if (!cell) return;

    box = board.SpawnBox(board.CurrentLevel(), cell)->Object();
    box->SetActive(false);
    flight.Append(tween::Move(Object(), cell->Position(), moveDuration)).OnKill([this] { Land(); });
}

// A refill can destroy the object in mid-flight.
void BoxDestroyable::OnDestroy() {
    Land();
}

void BoxDestroyable::Land() {
    if (box) box->SetActive(true);
    // Land can be called by the tween and again by OnDestroy; the cleared reference makes the
    // second call do nothing.
    box = nullptr;
}
