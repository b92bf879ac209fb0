// Base of the components that show something in the world.
#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class RenderQueue;

class Drawable : public Component {
public:
    ~Drawable() override;

    virtual Bounds WorldBounds() const = 0;
    /// Called while drawing, when the bounds are in view.
    virtual void Submit(RenderQueue& queue) const = 0;

protected:
    void OnEnable() override { SetListed(true); }
    void OnDisable() override { SetListed(false); }
    void OnMoved() override { InvalidateBounds(); }

    /// Only what is listed is considered for drawing.
    void SetListed(bool isListed);
    void InvalidateBounds();

private:
    friend class DrawableSet;

    static constexpr int Unlisted = -1;

    int listIndex = Unlisted;
};

}  // namespace engine
