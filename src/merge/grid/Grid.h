// The board's cells, in the order that every search and the save go by, and the groups that lock some of them.
#pragma once

#include <vector>

#include "foundation/Vocabulary.h"
#include "merge/Forward.h"

namespace Tavrono::MergeSystem {

class Grid : public Component {
public:
    std::vector<Ref<Cell>> cells;
    std::vector<Ref<CellsGroup>> cellsGroups;

    /// One of its cells took an item, or one of its groups was locked or unlocked.
    Event<> OnChange;

    const std::vector<Ref<Cell>>& Cells() const { return cells; }
    /// The plane that items are dragged over.
    const engine::Plane& GetPlane() const { return plane; }
    void SetPlane(const engine::Plane& newPlane) { plane = newPlane; }
    void UpdatePlane();

    int FreeCellsCount() const;
    /// At least one cell is.
    bool IsFree() const { return FreeCellsCount() > 0; }
    int BusyCellsCount() const;
    /// Drinks, boxes and ghost drinks.
    int ItemsCount() const;

    /// The first free one, or none.
    Ref<Cell> GetFreeCell() const;
    /// None for an index outside the grid.
    Ref<Cell> GetCell(int index) const;
    /// -1 for a cell that is not of this grid.
    int GetIndex(Ref<Cell> cell) const;
    Ref<Cell> GetClosestCell(Vector3 point) const;
    Vector3 GetClosestPoint(Vector3 point) const;

    Ref<CellsGroup> GetCellsGroup(int id) const;
    void InitializeCellGroups(const std::vector<int>& unlockedIds);
    /// The ids of the unlocked groups.
    std::vector<int> CreateSaveData() const;
    void UnlockAllCellGroups();
    void UnlockMultiRvCellGroup();

    void Clear();

private:
    void OnWake() override { UpdatePlane(); }
    void OnEnable() override;
    void OnDisable() override;

    void OnCellChanged(Cell& cell);
    void OnGroupChanged(CellsGroup& group);

    engine::Plane plane;
};

}  // namespace Tavrono::MergeSystem
