/*
 * Follows one press at a time, from the frame it begins to its release or cancellation, and sends
 * its events to the handler found at the start. A raycast walks the canvases in drawing order and
 * reverses the hits, so the first is what the user sees on top. The same raycast later tells
 * whether the pointer is still over the handler. Held presses are noted before events are sent,
 * since a held press must not begin.
 */
#include "engine/canvas/EventSystem.h"

#include <algorithm>

#include "engine/Guarded.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/CanvasWalk.h"
#include "engine/canvas/Graphic.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

/// A mouse reports less often than frames are drawn, so a frame without movement is not yet a rest.
constexpr double RestSeconds = 0.06;

// The nearest object upwards wins, and on one object the first active handler in component order.
Component* HandlerFor(const SceneObject* object) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (component->IsActiveAndEnabled() && dynamic_cast<PointerHandler*>(component.get()))
                return component.get();
        }
    }
    return nullptr;
}

void AddHits(const Canvas& canvas, Vector2 point, std::vector<InterfaceHit>& hits) {
    WalkCanvas(canvas, [&](const CanvasNode& node) {
        // Children inherit both the clip and the lack of blocking, so the whole branch can be
        // skipped.
        if (!node.blocksRaycasts || (node.clip && !node.clip->Contains(point))) return false;

        RectObject* rect = node.object->AsRect();
        const auto local = rect ? InversePoint(node.matrix, point) : std::nullopt;
        // A miss does not end the branch, since children may reach beyond their parent's
        // rectangle.
        if (!local || !rect->LocalRect().Contains(*local)) return true;

        const auto* graphic = FindEnabled<Graphic>(*rect);
        if (graphic && graphic->IsRaycastTarget()) {
            // A target that is not interactable is still listed, with no handler, so that it
            // covers what lies beneath it.
            hits.push_back({rect, node.isInteractable ? HandlerFor(rect) : nullptr, node.opacity});
        }
        return true;
    });
}

bool IsTouchCancelled() {
    return !Input::Touches().empty() && Input::Touches().front().phase == Touch::Phase::Canceled;
}

}  // namespace

std::vector<InterfaceHit> EventSystem::Raycast(Vector2 screenPoint) {
    std::vector<InterfaceHit> hits;
    for (const Canvas* canvas : CanvasSystem::Current().InDrawingOrder(Camera::FindMain())) {
        const auto point = canvas->IsRaycasterEnabled() ? canvas->ScreenToCanvas(screenPoint) : std::nullopt;
        if (point) AddHits(*canvas, *point, hits);
    }
    std::ranges::reverse(hits);
    return hits;
}

void EventSystem::HoldPresses() {
    // The later end is kept, so a new call never shortens a hold.
    holdEnd = std::max(holdEnd, Time::UnscaledNow() + HoldSeconds);
}

bool EventSystem::IsHolding() const {
    return Time::UnscaledNow() < holdEnd;
}

void EventSystem::NotePress() {
    if (Input::WasMousePressed()) {
        isPressHeld = IsHolding();
    } else if (!Input::IsMouseHeld() && !Input::WasMouseReleased()) {
        // Cleared only once the button is neither held nor just released, so the frame of the
        // release can still read the flag.
        isPressHeld = false;
    }
}

void EventSystem::SendEvents() {
    if (!press) {
        if (isEnabled && !isPressHeld && Input::WasMousePressed()) BeginPress();
    } else if (!isEnabled || IsTouchCancelled()) {
        EndPress(true);
    } else {
        // The last movement is handled before the release, so a handler gets its final drag before
        // the end of it.
        FollowPointer();
        if (!Input::IsMouseHeld()) EndPress(false);
    }
}

void EventSystem::BeginPress() {
    const Vector2 position = Input::MousePosition();
    const auto hits = Raycast(position);
    // Only the topmost hit counts: if it has no handler, the press reaches nothing, even when
    // something below has one.
    if (hits.empty() || !hits.front().handler) return;

    press = Press{hits.front().handler, {position, {}, position}};
    Send(&PointerHandler::OnPointerDown);
}

void EventSystem::FollowPointer() {
    PointerEvent& event = press->event;
    if (event.position == Input::MousePosition()) {
        // The last delta is kept through short pauses. After a move at 0 seconds, frames at 0.02
        // and 0.05 still have it, and one at 0.07 sets it to zero.
        if (Time::UnscaledNow() - press->lastMoveTime > RestSeconds) event.delta = {};
        return;
    }

    event.delta = Input::MousePosition() - event.position;
    event.position = Input::MousePosition();
    press->lastMoveTime = Time::UnscaledNow();
    // Sent once per press; coming back over the handler does not undo it.
    if (!press->hasExited && !IsOverHandler()) Exit();

    // Measured from where the press began, not from the last position, and in canvas units, so
    // that the threshold feels alike on all screens. At 2 pixels per unit, 30 pixels count as 15.
    const float distance = glm::distance(event.position, event.pressPosition) / Canvas::PixelsPerUnit();
    if (!press->isDragging && distance >= PointerHandler::DragThreshold) {
        press->isDragging = true;
        Send(&PointerHandler::OnBeginDrag);
    }
    if (press->isDragging) Send(&PointerHandler::OnDrag);
}

void EventSystem::EndPress(bool isCancelled) {
    // Something may have come to cover the handler while the pointer stood still.
    if (!press->hasExited && (isCancelled || !IsOverHandler())) Exit();
    // A handler hears of the exit first, then the release, then the end of the drag. The press is
    // reset last because Send reads it.
    Send(&PointerHandler::OnPointerUp);
    if (press->isDragging) Send(&PointerHandler::OnEndDrag);
    press.reset();
}

void EventSystem::Exit() {
    press->hasExited = true;
    Send(&PointerHandler::OnPointerExit);
}

bool EventSystem::IsOverHandler() const {
    const auto hits = Raycast(press->event.position);
    // The top hit may be a child of the handler's object, such as a label on a button. The handler
    // is tested first, as it may have been destroyed during the press.
    return press->handler && !hits.empty() && hits.front().object->IsInside(press->handler->Object());
}

void EventSystem::Send(void (PointerHandler::*message)(const PointerEvent&)) const {
    Component* handler = press->handler.Get();
    // A handler that was destroyed or switched off hears nothing more, but the press itself lasts
    // until EndPress.
    if (!handler || !handler->IsActiveAndEnabled()) return;
    Guarded([&] { (dynamic_cast<PointerHandler&>(*handler).*message)(press->event); });
}

}  // namespace engine
