// Cells that are locked together under a cover, until the player opens them for good.
#pragma once

#include <vector>

#include "foundation/Vocabulary.h"
#include "merge/Forward.h"

namespace Tavrono::MergeSystem {

class CellsGroup : public Component {
public:
    /// A group was locked or unlocked.
    static inline Event<CellsGroup&> OnChange;

    /// What the save knows the group by.
    int id = 0;
    std::vector<Ref<Cell>> cells;
    /// It holds the button that unlocks the group.
    Ref<SceneObject> cover;

    int Id() const { return id; }
    bool IsLocked() const { return isLocked; }

    /// Locks the group and offers its way of unlocking.
    virtual void Initialize() { Lock(); }
    void Lock();
    void Unlock();
    void ShowCover() { cover->SetActive(true); }
    void HideCover() { cover->SetActive(false); }

private:
    bool isLocked = false;
};

}  // namespace Tavrono::MergeSystem
