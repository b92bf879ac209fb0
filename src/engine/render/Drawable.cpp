/*
 * Keeps a component's membership of the current render system's set in step with its enabled
 * state, with listIndex serving as the membership flag.
 */
#include "engine/render/Drawable.h"

#include "engine/render/RenderSystem.h"

namespace engine {

Drawable::~Drawable() {
    SetListed(false);
}

void Drawable::SetListed(bool isListed) {
    // Asking for the present state again does nothing, so the destructor may follow a disable.
    if (isListed == (listIndex != Unlisted)) return;

    auto& drawables = RenderSystem::Current().Drawables();
    isListed ? drawables.Add(*this) : drawables.Remove(*this);
}

void Drawable::InvalidateBounds() {
    if (listIndex != Unlisted) RenderSystem::Current().Drawables().Invalidate(*this);
}

}  // namespace engine
