// A hint panel that fades in and stays until the player closes it.
#pragma once

#include "foundation/Vocabulary.h"

class HyperCasualButton;

class HintPopup : public Component {
public:
    Ref<engine::CanvasGroup> canvasGroup;
    Ref<HyperCasualButton> closeButton;
    float fadeDuration = 0.2f;

    /// Changes at the start of a fade, not at its end.
    bool IsHidden() const { return isHidden; }
    /// The hint has once stayed up long enough to be read.
    bool IsShown() const { return isShown; }

    void Show();
    void ShowNow();
    void Hide();
    void HideNow();

private:
    void OnEnable() override;
    void OnDisable() override;

    bool isHidden = false;
    bool isShown = false;
};
