// Base of the panels that managers show over the windows. It wakes hidden, and can stop game time while it is open.
#pragma once

#include <vector>

#include "foundation/Vocabulary.h"

class HyperCasualButton;

class UIPopup : public Component {
public:
    Ref<engine::CanvasGroup> canvasGroup;
    Ref<RectObject> content;
    /// Optional.
    Ref<HyperCasualButton> closeButton;
    bool autoPauseTime = false;

    Event<> OnOpened;
    Event<> OnClosed;

    bool IsOpen() const { return isOpen; }
    /// Open, or still fading out.
    bool IsShown() const { return Object().IsActiveInScene(); }
    static bool IsAnyShown();
    RectObject& Content() const { return *content; }
    SceneObject& CloseButtonTransform() const;

    void Show();
    void Hide();
    /// Leaves game time as it is. Kills the tweens whose id or target is the popup itself.
    void HideNow();
    /// Releases the pause, if this popup holds it.
    void TryResumeTime();

    void HideCloseButton();
    void ShowCloseButton();

    void ResetContentPosition();
    void SetContentPosition(Vector2 anchoredPosition);

protected:
    void OnWake() override;
    void OnDestroy() override;

    virtual void OnShow() {}
    virtual void OnHide() {}

private:
    static inline std::vector<Ref<UIPopup>> popups;

    /// A hurried second tap on the way out must not press what the popup uncovers.
    void HoldPressesIfOpen() const;
    tween::Tween NewTransition();
    void TryPauseTime();
    void SetTakesInput(bool takesInput);

    Vector2 contentInitialPosition;
    bool isOpen = false;
    bool isTimePaused = false;
};
