/*
 * Checks the opening gesture on every update and shows or hides the panel's content. Open runs
 * again on each update while the gesture is held, which merely repeats the same state, so Close
 * lasts only once the gesture is released.
 */
#include "services/debug/DebugMenu.h"

#include "engine/Input.h"
#include "services/debug/DebugMenuLogsHandler.h"
#include "ui/buttons/HyperCasualButton.h"

namespace {

using engine::Input;

bool IsCornerTouched(Vector2 corner) {
    constexpr float BoxShare = 0.15f;
    const Vector2 size = Input::ScreenSize() * BoxShare;
    // Keeps the box inside the screen for corner coordinates of 0 or 1. On a 1000 by 2000 screen
    // the box is 150 by 300, and corner (1, 1) starts it at (850, 1700).
    const Vector2 min = corner * (Input::ScreenSize() - size);
    return std::ranges::any_of(Input::Touches(), [&](const engine::Touch& touch) {
        return glm::all(glm::greaterThanEqual(touch.position, min)) &&
               glm::all(glm::lessThan(touch.position, min + size));
    });
}

bool IsGestureMade() {
    // Exactly three touches count; with any other number only the keys can open the menu.
    if (Input::Touches().size() == 3) {
        namespace anchor = engine::anchor;
        return IsCornerTouched(anchor::TopLeft) && IsCornerTouched(anchor::TopRight) &&
               IsCornerTouched(anchor::BottomLeft);
    }
    return Input::IsKeyHeld(engine::Key{'q'}) && Input::IsKeyHeld(engine::Key{'f'}) &&
           Input::IsKeyHeld(engine::Key{'j'});
}

}  // namespace

void DebugMenu::OnWake() {
    content->SetActive(false);
    debugMenuLogsHandler = Object().GetInChildren<DebugMenuLogsHandler>();
    debugMenuLogsHandler->Initialize();
}

void DebugMenu::OnEnable() {
    closeButton->onClicked.Add(*this, &DebugMenu::Close);
}

void DebugMenu::OnDisable() {
    closeButton->onClicked.Remove(*this, &DebugMenu::Close);
}

void DebugMenu::OnUpdate() {
    if (IsGestureMade()) Open();
}

void DebugMenu::Open() {
    isOpen = true;
    content->SetActive(true);
}

void DebugMenu::Close() {
    isOpen = false;
    content->SetActive(false);
}
