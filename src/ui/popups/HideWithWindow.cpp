#include "ui/popups/HideWithWindow.h"

#include "ui/popups/UIPopup.h"
#include "ui/windows/UIWindow.h"

void HideWithWindow::OnWake() {
    window = Object().FindInParents<UIWindow>();
    if (window) {
        window->OnOpen.Add(*this, &HideWithWindow::Show);
        window->OnClose.Add(*this, &HideWithWindow::Hide);
    }

    popup = Object().FindInParents<UIPopup>();
    if (popup) {
        popup->OnOpened.Add(*this, &HideWithWindow::Show);
        popup->OnClosed.Add(*this, &HideWithWindow::Hide);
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
