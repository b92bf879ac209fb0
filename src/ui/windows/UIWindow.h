// Base of every full-screen screen. At most one stays open: opening a window closes all the others.
#pragma once

#include <vector>

#include "foundation/Vocabulary.h"

class UIWindow : public Component {
public:
    /// The last window that made way for another, or that opened itself before its first frame.
    static inline Ref<UIWindow> PreviousWindow;
    /// Carries the window that is opening.
    static inline Event<UIWindow&> OnOpenGlobal;

    /// Seconds of real time; must be above 0.
    float animTime = 0;
    bool closeOnStart = false;

    Event<> OnOpen;
    Event<> OnClose;

    /// Changes at the start of an animation, not at its end.
    bool IsOpen() const { return isOpen; }
    /// Open, or still fading out.
    bool IsShown() const { return Object().IsActiveInScene(); }
    /// Whether a window other than `window` is on screen.
    static bool IsAnyShownBesides(const UIWindow& window);

    void OpenNow();
    void OpenAnimated();
    void CloseNow();
    void CloseAnimated();

    void StartMenuAnimation(float endAlpha, Vector3 endScale);
    void StopMenuAnimation();

protected:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

    /// Every opening runs SignEvents, then Open.
    virtual void SignEvents() {}
    virtual void Open() {}
    /// Every closing runs RemoveEvents, then Close. Destruction runs RemoveEvents alone.
    virtual void RemoveEvents() {}
    virtual void Close() {}

    engine::CanvasGroup& GetCanvasGroup() const;

private:
    void FinishOpening();
    void FinishClosing();
    void MakeWayFor(UIWindow& opening);
    engine::Routine MenuAnimation(float endAlpha, Vector3 endScale);

    static inline std::vector<Ref<UIWindow>> windows;

    bool isOpen = false;
    engine::RoutineHandle menuAnimation;
};
