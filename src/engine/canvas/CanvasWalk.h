// The one walk over a canvas that drawing and hit tests share, so that what is seen is what is pressed.
//
// It multiplies local placements from the canvas down instead of using world matrices, which are too coarse for the
// interface once the camera is far from the origin, and out of date whenever it has moved.
#pragma once

#include <functional>
#include <optional>

#include "engine/scene/SceneObject.h"

namespace engine {

class Canvas;

/// An active object of a canvas, with all that it inherits.
struct CanvasNode {
    SceneObject* object = nullptr;
    /// From the object's local space to the canvas's.
    Matrix matrix{1};
    float opacity = 1;
    /// In the canvas's space.
    std::optional<Rectangle> clip;
    bool isInteractable = true;
    bool blocksRaycasts = true;
    /// Under a group that is prepared while hidden.
    bool isPrepared = false;
};

/// In drawing order. The children of a node are skipped when `visit` returns false.
void WalkCanvas(const Canvas& canvas, const std::function<bool(const CanvasNode&)>& visit);
/// The same from one object of the canvas down, as if it and all under it were active, opaque and unclipped: what a
/// hidden part would show.
void WalkHidden(SceneObject& object, const Canvas& canvas, const std::function<bool(const CanvasNode&)>& visit);

/// From the local space of an object to that of its canvas.
Matrix MatrixToCanvas(const SceneObject& object, const Canvas& canvas);
/// The local point that `matrix` puts at `point`, depth aside. None when it flattens the plane.
std::optional<Vector2> InversePoint(const Matrix& matrix, Vector2 point);
/// The axis-aligned rectangle around `rect` once `matrix` has moved it, depth aside.
Rectangle RectangleAround(const Rectangle& rect, const Matrix& matrix);

/// The object's first T, unless it is switched off.
template <class T>
T* FindEnabled(const SceneObject& object) {
    T* component = object.Find<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

}  // namespace engine
