/*
 * Listens to a window and a popup, either of which may be absent, and sets the object active or
 * inactive as the latest event says.
 */
#include "ui/popups/HideWithWindow.h"

#include "ui/popups/UIPopup.h"
#include "ui/windows/UIWindow.h"

// Subscribes from waking to destruction, not just while enabled: Hide deactivates this very
// object, which must still hear the next opening.
void HideWithWindow::OnWake() {
    window = Object().FindInParents<UIWindow>();
    if (window) {
        window->OnOpen.Add(*this, &HideWithWindow::WindowOnOpen);
        window->OnClose.Add(*this, &HideWithWindow::WindowOnClose);
    }

    popup = Object().FindInParents<UIPopup>();
    if (popup) {
        popup->OnOpened.Add(*this, &HideWithWindow::WindowOnOpen);
        popup->OnClosed.Add(*this, &HideWithWindow::WindowOnClose);
    }
}

void HideWithWindow::OnDestroy() {
    if (window) {
        window->OnOpen.RemoveAll(*this);
        window->OnClose.RemoveAll(*this);
    }
    if (popup) {
        popup->OnOpened.RemoveAll(*this);
        popup->OnClosed.RemoveAll(*this);
    }
}

void HideWithWindow::Show() {
    Object().SetActive(true);
}

void HideWithWindow::Hide() {
    Object().SetActive(false);
}
