// The notice that covers the game while it is offline. It is no window: it opens over whatever is there.
#pragma once

#include "foundation/Vocabulary.h"

class NoConnectionWindow : public Component {
public:
    static inline Ref<NoConnectionWindow> Instance;

    Ref<engine::CanvasGroup> canvasGroup;

    /// Changes at the start of a fade, not at its end.
    bool IsShown() const { return isShown; }

    void Show();
    void Hide();
    void HideNow();

private:
    void OnWake() override { Instance = *this; }
    /// Taps meant for the notice must not land on the game that it uncovers.
    void HoldPressesIfShown() const;
    tween::Tween FadeTo(float alpha);

    bool isShown = false;
};
