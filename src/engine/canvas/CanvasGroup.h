// Fades its object with everything under it, and can keep the pointer from it.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float newAlpha) { alpha = newAlpha; }

    /// While off, the group still catches the pointer, but its handlers hear nothing.
    bool IsInteractable() const { return isInteractable; }
    void SetInteractable(bool interactable) { isInteractable = interactable; }

    /// While off, the pointer passes through the group.
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts = blocks; }

private:
    float alpha = 1;
    bool isInteractable = true;
    bool blocksRaycasts = true;
};

}  // namespace engine
