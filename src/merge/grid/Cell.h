// One place of the board. It holds at most one item, can be locked, and lights up where a dragged drink could merge.
#pragma once

#include "merge/grid/ICellItem.h"

namespace Tavrono::MergeSystem {

class Cell : public Component {
public:
    /// A cell attached an item.
    static inline Event<Cell&> OnChange;

    Ref<engine::SpriteRenderer> bg;

    /// Empty once the item is destroyed. A dragged item still belongs to the cell that it came from.
    Ref<ICellItem> Child() const { return child; }
    bool IsLocked() const { return isLocked; }
    bool IsFree() const { return !child && !isLocked; }
    Vector3 Position() const { return Object().Position(); }

    /// Takes the item from its old cell and stands it here.
    void Attach(ICellItem& item);
    void Detach() { child = nullptr; }
    /// Unlike Attach it moves nothing and tells nobody.
    void MarkOccupiedBy(ICellItem& item);
    void DestroyChild();

    void Lock() { isLocked = true; }
    void Unlock() { isLocked = false; }

    void HighlightBg();
    void DeHighlightBg();

private:
    void OnWake() override;

    Ref<ICellItem> child;
    bool isLocked = false;
};

}  // namespace Tavrono::MergeSystem
