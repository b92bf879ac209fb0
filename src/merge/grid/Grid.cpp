/*
 * Answers searches over the board's cells and turns saved ids into locked or unlocked groups and
 * back. Cell and group events are static and reach every grid, so the grid passes on only those of
 * its own members through OnChange. Counts and searches read the cells anew at each call, and
 * nothing is cached but the drag plane.
 */
#include "merge/grid/Grid.h"

#include "foundation/Utilities.h"
#include "merge/grid/Cell.h"
#include "merge/grid/CellsGroupLevelLimit.h"
#include "merge/items/Item.h"

namespace Tavrono::MergeSystem {
namespace {

bool IsCellFree(const Ref<Cell>& cell) {
    return cell->IsFree();
}

}  // namespace

void Grid::OnEnable() {
    Cell::OnChange.Add(*this, &Grid::OnCellChanged);
    CellsGroup::OnChange.Add(*this, &Grid::OnGroupChanged);
}

void Grid::OnDisable() {
    Cell::OnChange.RemoveAll(*this);
    CellsGroup::OnChange.RemoveAll(*this);
}

void Grid::OnCellChanged(Cell& cell) {
    if (GetIndex(cell) >= 0) OnChange.Raise();
}

void Grid::OnGroupChanged(CellsGroup& group) {
    if (std::ranges::count(cellsGroups, Ref(group)) > 0) OnChange.Raise();
}

void Grid::UpdatePlane() {
    const auto normal = engine::Normalized(Object().Up());
    // The offset makes dot(normal, p) + offset zero on the plane: with normal (0, 1, 0) and the
    // grid at y = 2 it is -2. It is a snapshot, so a grid that moves needs another call.
    plane = {normal, -glm::dot(normal, Object().Position())};
}

int Grid::FreeCellsCount() const {
    return static_cast<int>(std::ranges::count_if(cells, IsCellFree));
}

int Grid::BusyCellsCount() const {
    // Locked cells count as busy even when empty: of 20 cells with 3 items and 5 others locked, 12
    // are free and 8 busy.
    return static_cast<int>(cells.size()) - FreeCellsCount();
}

int Grid::ItemsCount() const {
    // An ICellItem that is not an Item is left out, and so is an empty cell.
    const auto holdsItem = [](const Ref<Cell>& cell) { return bool(cell->Child().As<Item>()); };
    return static_cast<int>(std::ranges::count_if(cells, holdsItem));
}

Ref<Cell> Grid::GetFreeCell() const {
    const auto found = std::ranges::find_if(cells, IsCellFree);
    return found != cells.end() ? *found : nullptr;
}

Ref<Cell> Grid::GetCell(int index) const {
    return index >= 0 && index < std::ssize(cells) ? cells[index] : nullptr;
}

int Grid::GetIndex(Ref<Cell> cell) const {
    const auto found = std::ranges::find(cells, cell);
    // The position in the vector is the index, so reordering the cells changes what a stored index
    // means.
    return found != cells.end() ? static_cast<int>(found - cells.begin()) : -1;
}

Ref<Cell> Grid::GetClosestCell(Vector3 point) const {
    return ::Utilities::FindClosest(cells, point);
}

Vector3 Grid::GetClosestPoint(Vector3 point) const {
    return GetClosestCell(point)->Position();
}

Ref<CellsGroup> Grid::GetCellsGroup(int id) const {
    const auto found = std::ranges::find(cellsGroups, id, &CellsGroup::id);
    return found != cellsGroups.end() ? *found : nullptr;
}

void Grid::InitializeCellGroups(const std::vector<int>& unlockedIds) {
    for (const auto& group : cellsGroups) {
        if (std::ranges::count(unlockedIds, group->Id()) > 0) {
            // A group from the save skips Initialize, so its button is not set up. Either branch
            // raises the group's OnChange.
            group->Unlock();
        } else {
            group->Initialize();
        }
    }
}

std::vector<int> Grid::CreateSaveData() const {
    std::vector<int> unlockedIds;
    for (const auto& group : cellsGroups) {
        // The flag starts as false, so before InitializeCellGroups has run, each group would be
        // listed as unlocked.
        if (!group->IsLocked()) unlockedIds.push_back(group->Id());
    }
    return unlockedIds;
}

void Grid::UnlockAllCellGroups() {
    for (const auto& group : cellsGroups) {
        group->Unlock();
        // Unlock only hides the cover of such a group, and its look is switched apart from that.
        if (const auto limited = group.As<CellsGroupLevelLimit>()) limited->UnlockByLevel();
    }
}

void Grid::UnlockMultiRvCellGroup() {
    // Needs a group with that id among cellsGroups, since the lookup gives null otherwise.
    GetCellsGroup(CellsGroupLevelLimit::GroupId)->Unlock();
}

void Grid::Clear() {
    for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell) {
        // Through Destruct, so that the board strikes the item off its lists.
        if (const auto item = (*cell)->Child().As<Item>()) item->Destruct();
        (*cell)->DestroyChild();
    }
}

}  // namespace Tavrono::MergeSystem
