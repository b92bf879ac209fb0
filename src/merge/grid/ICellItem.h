// What a cell can hold.
#pragma once

#include "foundation/Vocabulary.h"
#include "merge/Forward.h"

namespace Tavrono::MergeSystem {

class ICellItem {
public:
    virtual Ref<Cell> GetCell() const = 0;
    virtual void SetCell(Ref<Cell> cell) = 0;
    virtual SceneObject& Transform() const = 0;

protected:
    ~ICellItem() = default;
};

}  // namespace Tavrono::MergeSystem
