/*
 * Cells, cover and flag are all changed before OnChange is raised, so a listener reads the
 * finished state.
 */
#include "merge/grid/CellsGroup.h"

#include "merge/grid/Cell.h"

namespace Tavrono::MergeSystem {

void CellsGroup::Lock() {
    for (const auto& cell : cells) cell->Lock();
    ShowCover();
    isLocked = true;
    OnChange.Raise(*this);
}

void CellsGroup::Unlock() {
    for (const auto& cell : cells) cell->Unlock();
    HideCover();
    isLocked = false;
    OnChange.Raise(*this);
}

}  // namespace Tavrono::MergeSystem
