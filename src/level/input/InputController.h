// Samples the first touch or the mouse, once per frame and before all other updates, into flags that everybody reads.
#pragma once

#include <vector>

#include "foundation/Vocabulary.h"

class InputController : public Component {
public:
    static inline Ref<InputController> Instance;

    /// Pixels in one frame above which a held pointer is a swipe.
    float swipeSensetivity = 10;

    InputController() { UpdateFirst(); }

    void Describe(engine::Fields& fields);

    /// None is set for a press that began while the interface held presses: a screen had just gone away.
    bool GetPointerDown() const { return flags.down.Anywhere(); }
    bool GetPointerDownOnScene() const { return flags.down.onScene; }
    bool GetPointerDownOnUI() const { return flags.down.onUI; }
    bool GetPointerUp() const { return flags.up.Anywhere(); }
    bool GetPointerUpOnScene() const { return flags.up.onScene; }
    bool GetPointerUpOnUI() const { return flags.up.onUI; }
    /// Neither on the frame of the press nor on that of the release.
    bool GetPointerHeld() const { return GetTouchHeld() || GetMouseHeld(); }
    bool GetPointerHeldOnScene() const { return GetTouchHeldOnScene() || GetMouseHeldOnScene(); }
    bool GetPointerHeldOnUI() const { return GetTouchHeldOnUI() || GetMouseHeldOnUI(); }
    bool GetTouchHeld() const { return flags.touchHeld.Anywhere(); }
    bool GetTouchHeldOnScene() const { return flags.touchHeld.onScene; }
    bool GetTouchHeldOnUI() const { return flags.touchHeld.onUI; }
    bool GetMouseHeld() const { return flags.mouseHeld.Anywhere(); }
    bool GetMouseHeldOnScene() const { return flags.mouseHeld.onScene; }
    bool GetMouseHeldOnUI() const { return flags.mouseHeld.onUI; }
    /// At most once in a hold.
    bool GetSwipe() const { return flags.swipe.Anywhere(); }
    bool GetSwipeOnScene() const { return flags.swipe.onScene; }
    bool GetSwipeOnUI() const { return flags.swipe.onUI; }
    bool IsSwipePerformed() const { return isSwipePerformed; }

    /// Pixels from the bottom left; z is 0.
    Vector3 PointerPosition() const;
    Vector2 PointerNormalizedPosition() const;
    Vector2 PointerDeltaPosition() const;
    Vector2 PointerNoralizedDeltaPosition() const;
    /// What the camera sees at that pixel and depth, in its own space.
    static Vector3 ScreenToLocalCameraPosition(Vector2 screenPoint, float zDistance, const engine::Camera& camera);

    /// While there are any, input counts only over one of them.
    const std::vector<Ref<RectObject>>& Blockers() const { return blockers; }
    void AddBlocker(RectObject& blocker) { blockers.push_back(blocker); }
    void SetBlocker(RectObject& blocker) { blockers = {blocker}; }
    void RemoveAllBlockers() { blockers.clear(); }

    void InitializeEventSystem();
    void EnableEventSystem();
    void DisableEventSystem();
    /// Also switches the interface's events off while blocked, and on again.
    bool IsBlocked();
    bool IsPointerOverUIObject() const;

    // The steps of a frame, in order.
    void ResetInput();
    void DetectInput();
    void GetMouseDelta();
    void DetectSwipe();

private:
    struct Where {
        bool onScene = false;
        bool onUI = false;

        bool Anywhere() const { return onScene || onUI; }
    };

    struct Flags {
        Where down, up, touchHeld, mouseHeld, swipe;
    };

    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPauseChanged(bool paused) override { isPaused = paused; }
    engine::Routine EnableEventSystemSoon();
    bool IsPointerOverBlocker() const;
    Where WherePointerIs() const;

    std::vector<Ref<RectObject>> blockers;
    Flags flags;
    bool isSwipePerformed = false;
    Vector2 lastMousePosition;
    Vector2 mouseDeltaPosition;
    bool isPaused = false;
};
