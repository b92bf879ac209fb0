/*
 * Moves the content by its anchored position, either under the pointer or by its own velocity.
 * During a drag, OnDrag places the content and OnLateUpdate measures how fast it went; once the
 * drag is over, OnLateUpdate hands that velocity to Coast, which glides or springs back. Both ways
 * rely on Overscroll to tell how far the content is past its ends.
 */
#include "engine/canvas/ScrollView.h"

#include <utility>

#include "engine/Time.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectMask.h"

namespace engine {
namespace {

/// The share of a glide's speed that is left after a second.
constexpr float GlideLeftPerSecond = 0.135f;
/// Per second: how fast the spring pulls back, and how fast the measured speed follows a drag.
constexpr float SpringRate = 18;
constexpr float SpeedFollowRate = 16;
/// The share of the pointer's movement that the content follows just beyond its end.
constexpr float OverscrollGrip = 0.55f;
constexpr float RestSpeed = 2;
constexpr float RestDistance = 0.05f;

/// How far a pull beyond the end really moves the content: ever less, and never a whole view.
float Resisted(float pull, float viewLength) {
    // A pull of 100 in a view of 400 grips 55 and moves 55 * 400 / 455, about 48. The lower bound
    // of 1 avoids dividing by zero in an empty view.
    const float gripped = pull * OverscrollGrip;
    return gripped * viewLength / std::max(1.0f, std::abs(gripped) + viewLength);
}

std::optional<Vector2> LocalPoint(const RectObject& rect, Vector2 screenPoint) {
    const auto* canvas = Canvas::Of(rect);
    return canvas ? canvas->ScreenToLocal(rect, screenPoint) : std::nullopt;
}

}  // namespace

void ScrollView::OnWake() {
    RectObject& view = Viewport();
    if (!view.Find<RectMask>()) view.Add<RectMask>();
    // A clear image gives the pointer something to hit without showing. A graphic that is already
    // there is kept.
    if (!view.Find<Graphic>()) view.Add<Image>().SetColor(colors::Clear);
    view.Get<Graphic>().SetRaycastTarget(true);
}

void ScrollView::OnDisable() {
    isDragging = false;
    StopMovement();
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    SetPositionAlong(Horizontal, position.x);
    SetPositionAlong(Vertical, position.y);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    const auto pointer = LocalPoint(Viewport(), event.position);
    if (!IsActiveAndEnabled() || !content || !pointer) return;

    isDragging = true;
    dragStartPointer = *pointer;
    // Both start at the current place, so the first speed measured holds no jump.
    dragStartContent = lastContentPosition = content->AnchoredPosition();
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const auto pointer = LocalPoint(Viewport(), event.position);
    if (!isDragging || !content || !pointer) return;

    // Worked out from the start of the drag and not from the last frame, so that resistance is not
    // applied to an already resisted position.
    Vector2 position = dragStartContent + OnScrolledAxes(*pointer - dragStartPointer);
    const Vector2 pull = Overscroll(position - content->AnchoredPosition());
    // This leaves the content exactly at its end; an elastic view then adds back the resisted part
    // of the pull.
    position -= pull;
    if (isElastic) position += Vector2(Resisted(pull.x, Viewport().Size().x), Resisted(pull.y, Viewport().Size().y));
    content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    isDragging = false;
    // Otherwise the measured velocity stays for Coast. The spring works either way.
    if (!glides) StopMovement();
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (!content || seconds <= 0) return;
    if (!isDragging) return Coast(seconds);

    const Vector2 moved = content->AnchoredPosition() - std::exchange(lastContentPosition, content->AnchoredPosition());
    // At 60 frames a second each frame moves the speed about 23% toward the newest one, so holding
    // still before the release lets the glide die away.
    velocity = Lerp(velocity, moved / seconds, 1 - std::exp(-SpeedFollowRate * seconds));
}

void ScrollView::Coast(float seconds) {
    const Vector2 beyond = Overscroll();
    if (beyond == Vector2() && velocity == Vector2()) return;

    Vector2 shift;
    for (const auto axis : {Horizontal, Vertical}) {
        float& speed = velocity[axis];
        if (std::abs(beyond[axis]) > RestDistance) {
            // A critically damped spring, solved exactly so that it is the same at every frame rate.
            const float decay = std::exp(-SpringRate * seconds);
            // From rest 10 units beyond, a frame of 1/60 s has a decay of 0.74 and a drift of 3:
            // the content shifts by -0.37 and its speed becomes -40.
            const float drift = (speed + SpringRate * beyond[axis]) * seconds;
            shift[axis] = (beyond[axis] + drift) * decay - beyond[axis];
            speed = (speed - SpringRate * drift) * decay;
        } else {
            speed = std::abs(speed) < RestSpeed ? 0 : speed * std::pow(GlideLeftPerSecond, seconds);
            // Subtracting the tiny remainder puts the content exactly on its end.
            shift[axis] = speed * seconds - beyond[axis];
        }
    }
    // Takes back whatever part of the shift would end beyond the content's ends.
    if (!isElastic) shift -= Overscroll(shift);
    content->SetAnchoredPosition(content->AnchoredPosition() + shift);
}

Rectangle ScrollView::ContentBounds() const {
    const Vector2 origin = content->LocalPosition();
    // Content smaller than the view counts as filling it, so it has no range to scroll. Callers
    // check that there is content.
    const Vector2 size = glm::max(content->Size() * Vector2(content->LocalScale()), Viewport().Size());
    return {origin - size * content->Pivot(), origin + size * (1.0f - content->Pivot())};
}

Vector2 ScrollView::Overscroll(Vector2 shift) const {
    const Rectangle view = Viewport().LocalRect();
    const Rectangle bounds = ContentBounds();
    // With a view from 0 to 400, content from 50 to 1050 gives 50, and content from -650 to 350
    // gives -50. The bounds are never smaller than the view, so the two terms don't compete.
    return OnScrolledAxes(glm::max(bounds.min + shift - view.min, 0.0f) +
                          glm::min(bounds.max + shift - view.max, 0.0f));
}

Vector2 ScrollView::OnScrolledAxes(Vector2 vector) const {
    return {horizontal ? vector.x : 0, vertical ? vector.y : 0};
}

float ScrollView::PositionAlong(LayoutAxis axis) const {
    if (!content) return 0;
    const Rectangle view = Viewport().LocalRect();
    const Rectangle bounds = ContentBounds();
    const float range = bounds.Size()[axis] - view.Size()[axis];
    // With a view from 0 to 400 and content from -150 to 850, this is 150 / 600 = 0.25.
    return range > RestDistance ? (view.min[axis] - bounds.min[axis]) / range : 0;
}

void ScrollView::SetPositionAlong(LayoutAxis axis, float position) {
    if (!content || !std::isfinite(position)) return;
    // The sizes read below depend on the layout, so it has to be current first.
    CanvasSystem::ForceLayout();

    const Rectangle view = Viewport().LocalRect();
    const Rectangle bounds = ContentBounds();
    Vector2 anchored = content->AnchoredPosition();
    anchored[axis] += view.min[axis] - position * (bounds.Size() - view.Size())[axis] - bounds.min[axis];
    content->SetAnchoredPosition(anchored);
    velocity[axis] = 0;
}

}  // namespace engine
