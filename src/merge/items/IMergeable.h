// What can be merged with its like into one of the next level.
#pragma once

#include <cstdint>

#include "foundation/Vocabulary.h"
#include "merge/Forward.h"

namespace Tavrono::MergeSystem {

class IMergeable {
public:
    struct SaveData {
        std::int32_t level = 1;
        /// -1 for an item without a cell.
        std::int32_t cellIndex = -1;

        void Describe(engine::Fields& fields);
    };

    virtual int Level() const = 0;
    virtual engine::MeshRenderer& Model() const = 0;
    virtual void SetLevel(int level) = 0;
    virtual void MoveTo(Vector3 position, float duration, Callback onComplete) = 0;
    virtual void Popup() = 0;

protected:
    ~IMergeable() = default;
};

}  // namespace Tavrono::MergeSystem
