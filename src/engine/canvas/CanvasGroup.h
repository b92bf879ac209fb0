// Fades its object with everything under it, can keep the pointer from it, and can have it ready to show at once.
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

    /// While on, every frame that is drawn gives the images and labels under the group their pixels even while it is
    /// hidden, inactive or faded out, at the size they have then, which should be their full size; so it shows without
    /// a slow frame, and, scaling in, takes those pixels rather than new ones. Off at first: it costs room in the
    /// atlas.
    bool IsPreparedWhileHidden() const { return isPreparedWhileHidden; }
    void SetPreparedWhileHidden(bool prepared);

private:
    float alpha = 1;
    bool isInteractable = true;
    bool blocksRaycasts = true;
    bool isPreparedWhileHidden = false;
};

}  // namespace engine
