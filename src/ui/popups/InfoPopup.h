// A message bubble that scales in after a delay, on real time.
#pragma once

#include <string>

#include "foundation/Vocabulary.h"

class HyperCasualButton;

class InfoPopup : public Component {
public:
    Ref<engine::CanvasGroup> canvasGroup;
    /// The part that scales.
    Ref<SceneObject> popup;
    float showDelay = 0;
    float animationsDuration = 0.2f;
    Ref<engine::Label> textField;
    /// Optional.
    Ref<HyperCasualButton> closeButton;

    void Show();
    void Show(const std::string& text);
    void SetText(const std::string& text);
    void Hide();
    void HideNow();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
