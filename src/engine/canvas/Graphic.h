// Base of what is drawn in an interface rectangle and can catch the pointer: images and labels. One to an object.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/RectObject.h"

namespace engine {

class Painter;

/// A disabled graphic is neither drawn nor hit.
class Graphic : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// A target catches the pointer over its whole rectangle, however transparent it is. Off at first.
    bool IsRaycastTarget() const { return isRaycastTarget; }
    void SetRaycastTarget(bool isTarget) { isRaycastTarget = isTarget; }

    /// Draws in the local space of the rectangle.
    virtual void Paint(Painter& painter) const = 0;

private:
    Color color;
    bool isRaycastTarget = false;
};

}  // namespace engine
