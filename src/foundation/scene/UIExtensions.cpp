/*
 * Places world points on a canvas and scrolls a view until a target comes into place. The snaps
 * all take their goal from SnapPosition: the immediate ones assign it to the content, the animated
 * ones pass a move through StartSnap, which leaves one snap running for each view.
 */
#include "foundation/scene/UIExtensions.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/ScrollView.h"
#include "engine/render/Camera.h"

namespace UIExtensions {
namespace {

using engine::ScrollView;

/// The anchored position of the content that brings the target to where the content's pivot starts.
Vector2 SnapPosition(const ScrollView& view, const SceneObject& target) {
    // Content and target move together, so the difference does not depend on how far the view is
    // scrolled. Content at y 40 and target at y -160 give 200.
    return view.Object().ToLocalPoint(view.content->Position()) - view.Object().ToLocalPoint(target.Position());
}

tween::Tween StartSnap(ScrollView& view, const tween::Tween& move) {
    // Ends the previous snap before the new one starts, or both would move the same content. The
    // view serves as the id that this call looks for.
    tween::Kill(view);
    return tween::Sequence(view).SetId(view).Unscaled().Append(move);
}

void SnapAlong(tween::Axis axis, ScrollView& view, const SceneObject& target, float duration, Ease easing) {
    const auto move = tween::AnchoredMove(*view.content, axis, SnapPosition(view, target)[axis], duration);
    StartSnap(view, move.SetEase(easing)).OnUpdate([&view, axis] {
        const float position = view.NormalizedPosition()[axis];
        // Stops the move once the content passes either end of its range, when the target lies too
        // near an edge to be reached. The callback refers to `view`, which must therefore outlive
        // the sequence.
        if (position < 0 || position > 1) tween::Kill(view);
    });
}

}  // namespace

Vector2 WorldToCanvasPosition(const RectObject& canvas, const engine::Camera& camera, Vector3 position) {
    // Measured from the canvas pivot: viewport x 0.75, pivot 0.5 and width 800 give (0.75 - 0.5) *
    // 800 = 200.
    return (Vector2(camera.WorldToViewportPoint(position)) - canvas.Pivot()) * canvas.SizeDelta();
}

Vector2 WorldToCanvasPosition(const engine::Canvas& canvas, const RectObject& canvasRect,
                              const engine::Camera& worldCamera, Vector3 worldPosition) {
    // When the canvas has no local point to give, the result is zero, the same as for a point at
    // the local origin.
    return canvas.ScreenToLocal(canvasRect, worldCamera.WorldToScreenPoint(worldPosition)).value_or(Vector2());
}

void SnapNow(ScrollView& scrollRect, const SceneObject& target) {
    scrollRect.content->SetAnchoredPosition(SnapPosition(scrollRect, target));
}

void SnapVerticallyNow(ScrollView& scrollRect, const SceneObject& target) {
    // The other coordinate is set to 0, not kept, whereas the animated form moves one axis only.
    scrollRect.content->SetAnchoredPosition({0, SnapPosition(scrollRect, target).y});
}

void SnapHorizontallyNow(ScrollView& scrollRect, const SceneObject& target) {
    scrollRect.content->SetAnchoredPosition({SnapPosition(scrollRect, target).x, 0});
}

void SnapAnimated(ScrollView& scrollRect, const SceneObject& target, float duration, Ease easing) {
    const auto move = tween::AnchoredMove(*scrollRect.content, SnapPosition(scrollRect, target), duration);
    StartSnap(scrollRect, move.SetEase(easing));
}

void SnapVerticallyAnimated(ScrollView& scrollRect, const SceneObject& target, float duration, Ease easing) {
    SnapAlong(tween::Y, scrollRect, target, duration, easing);
}

void SnapHorizontallyAnimated(ScrollView& scrollRect, const SceneObject& target, float duration, Ease easing) {
    SnapAlong(tween::X, scrollRect, target, duration, easing);
}

}  // namespace UIExtensions
