#include "engine/canvas/CanvasGroup.h"

#include "engine/canvas/CanvasSystem.h"

namespace engine {

void CanvasGroup::SetPreparedWhileHidden(bool prepared) {
    if (prepared == isPreparedWhileHidden) return;
    isPreparedWhileHidden = prepared;
    // Kept apart, since a hidden group is found by no walk over the canvas, and one on an inactive object never wakes.
    auto& groups = CanvasSystem::Current().preparedGroups;
    if (prepared) {
        groups.emplace_back(*this);
    } else {
        std::erase(groups, Ref(*this));
    }
}

}  // namespace engine
