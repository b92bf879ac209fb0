// Shows and hides its object together with the nearest window and the nearest popup around it.
#pragma once

#include "foundation/Vocabulary.h"

class UIPopup;
class UIWindow;

class HideWithWindow : public Component {
public:
    void Show();
    void Hide();

private:
    void OnWake() override;
    void OnDestroy() override;
    void WindowOnOpen() { Show(); }
    void WindowOnClose() { Hide(); }

    Ref<UIWindow> window;
    Ref<UIPopup> popup;
};
