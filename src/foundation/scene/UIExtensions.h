// World points on a canvas, and scroll views that snap to one of their items.
#pragma once

#include "foundation/Vocabulary.h"

namespace engine {
class Canvas;
}

namespace UIExtensions {

/// From the pivot of `canvas`, in its units.
Vector2 WorldToCanvasPosition(const RectObject& canvas, const engine::Camera& camera, Vector3 position);
/// The point of `canvasRect` that covers `worldPosition` on the screen.
Vector2 WorldToCanvasPosition(const engine::Canvas& canvas, const RectObject& canvasRect,
                              const engine::Camera& worldCamera, Vector3 worldPosition);

void SnapNow(engine::ScrollView& scrollRect, const SceneObject& target);
void SnapVerticallyNow(engine::ScrollView& scrollRect, const SceneObject& target);
void SnapHorizontallyNow(engine::ScrollView& scrollRect, const SceneObject& target);

/// These run on real time, and replace the view's running snap. The two along one axis stop at the content's end.
void SnapAnimated(engine::ScrollView& scrollRect, const SceneObject& target, float duration, Ease easing);
void SnapVerticallyAnimated(engine::ScrollView& scrollRect, const SceneObject& target, float duration, Ease easing);
void SnapHorizontallyAnimated(engine::ScrollView& scrollRect, const SceneObject& target, float duration, Ease easing);

}  // namespace UIExtensions
