/*
 * Turns the raw touch or mouse state into flags for one frame. Unless the game is paused or the
 * pointer blocked, OnUpdate clears the flags and samples the pointer anew; it then measures the
 * mouse's movement and looks for a swipe. The order matters, because the later steps read what the
 * earlier ones left. The blockers decide both whether input counts and whether the event system is
 * on.
 */
#include "level/input/InputController.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/canvas/EventSystem.h"
#include "engine/data/Fields.h"
#include "engine/render/Camera.h"

using engine::EventSystem;
using engine::Input;

namespace {

constexpr float EventSystemDelay = 0.1f;

// Null without a touch, and the callers then fall back to the mouse; further fingers are ignored.
const engine::Touch* FirstTouch() {
    return Input::Touches().empty() ? nullptr : &Input::Touches().front();
}

}  // namespace

void InputController::Describe(engine::Fields& fields) {
    fields("swipeSensetivity", swipeSensetivity);
}

void InputController::OnWake() {
    Instance = *this;
    InitializeEventSystem();
}

void InputController::OnStart() {
    StartRoutine(EnableEventSystemSoon());
}

void InputController::OnUpdate() {
    if (isPaused) {
        // The pointer belongs to the ad that covers the game: its buttons must work, and the board must not feel it.
        EnableEventSystem();
        flags = {};
    } else if (!IsBlocked()) {
        ResetInput();
        // A press that began as a screen went away reaches the board no more than the interface.
        if (!EventSystem::Current().IsPressHeld()) DetectInput();
    }
    // Measured even while paused or blocked, so that the mouse delta does not jump when input
    // resumes.
    GetMouseDelta();
    DetectSwipe();
}

Vector3 InputController::PointerPosition() const {
    return {FirstTouch() ? FirstTouch()->position : Input::MousePosition(), 0};
}

Vector2 InputController::PointerNormalizedPosition() const {
    return Vector2(PointerPosition()) / Input::ScreenSize();
}

Vector2 InputController::PointerDeltaPosition() const {
    return FirstTouch() ? FirstTouch()->delta : mouseDeltaPosition;
}

Vector2 InputController::PointerNoralizedDeltaPosition() const {
    const Vector2 screen = Input::ScreenSize();
    // The vertical part is scaled by the number of whole widths in the height: 1 on a screen of
    // 1080 by 1920, 2 on one of 1080 by 2400.
    return PointerDeltaPosition() / screen * Vector2(1, std::floor(screen.y / screen.x));
}

Vector3 InputController::ScreenToLocalCameraPosition(Vector2 screenPoint, float zDistance,
                                                     const engine::Camera& camera) {
    return camera.Object().ToLocalPoint(camera.ScreenToWorldPoint({screenPoint, zDistance}));
}

void InputController::InitializeEventSystem() {
    DisableEventSystem();
}

void InputController::EnableEventSystem() {
    EventSystem::Current().SetEnabled(true);
}

void InputController::DisableEventSystem() {
    EventSystem::Current().SetEnabled(false);
}

engine::Routine InputController::EnableEventSystemSoon() {
    co_await engine::RealSeconds(EventSystemDelay);
    EnableEventSystem();
}

bool InputController::IsBlocked() {
    const bool isBlocked = !blockers.empty() && !IsPointerOverBlocker();
    EventSystem::Current().SetEnabled(!isBlocked);
    return isBlocked;
}

bool InputController::IsPointerOverBlocker() const {
    // Every hit is searched, so a blocker under another element still counts, but the hit must be
    // on the blocker itself and not on a child of it.
    return std::ranges::any_of(EventSystem::Raycast(PointerPosition()), [this](const engine::InterfaceHit& hit) {
        return std::ranges::find(blockers, hit.object) != blockers.end();
    });
}

bool InputController::IsPointerOverUIObject() const {
    return !EventSystem::Raycast(Input::MousePosition()).empty();
}

InputController::Where InputController::WherePointerIs() const {
    const bool isOverInterface = IsPointerOverUIObject();
    return {.onScene = !isOverInterface, .onUI = isOverInterface};
}

void InputController::ResetInput() {
    // Reads the flags of the frame before, so it must come before they are cleared; otherwise no
    // hold would be seen here and a single one could swipe again and again.
    if (!GetPointerHeld()) isSwipePerformed = false;
    flags = {};
}

void InputController::DetectInput() {
    if (const auto* touch = FirstTouch()) {
        if (IsBlocked()) return;
        switch (touch->phase) {
            case engine::Touch::Phase::Began: flags.down = WherePointerIs(); break;
            case engine::Touch::Phase::Ended: flags.up = WherePointerIs(); break;
            default: flags.touchHeld = WherePointerIs();
        }
    } else if (Input::WasMousePressed()) {
        flags.down = WherePointerIs();
    } else if (Input::IsMouseHeld()) {
        flags.mouseHeld = WherePointerIs();
    } else if (Input::WasMouseReleased()) {
        flags.up = WherePointerIs();
    }
}

void InputController::GetMouseDelta() {
    mouseDeltaPosition = Input::MousePosition() - lastMousePosition;
    lastMousePosition = Input::MousePosition();
}

void InputController::DetectSwipe() {
    if (isSwipePerformed || !GetPointerHeld()) return;
    // At a threshold of 10, a move of 8 by 6 pixels gives 100 and is no swipe, while 9 by 6 gives
    // 117 and is one. Only one frame's movement is measured, so a slow drag does not become a
    // swipe however far it goes.
    if (engine::SquaredLength(PointerDeltaPosition()) <= swipeSensetivity * swipeSensetivity) return;

    flags.swipe = {.onScene = GetPointerHeldOnScene(), .onUI = !GetPointerHeldOnScene()};
    isSwipePerformed = true;
}
