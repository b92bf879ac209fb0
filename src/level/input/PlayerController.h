// The gate of the merge board: while it is open, a press on the board picks an item and a release drops it.
#pragma once

#include "foundation/Vocabulary.h"

class PlayerController : public Component {
public:
    static inline Ref<PlayerController> Instance;

    /// Raised by every Enable and Disable, also when nothing changes.
    Event<bool> OnActivityChanged;

    /// What the level flow, the windows and the covers last asked for. The board hears the pointer only while this
    /// is on and IsBoardOpen holds besides.
    bool IsEnabled() const { return isGateOpen; }
    void Enable();
    void Disable();
    void EnableSilent() { isGateOpen = true; }
    void DisableSilent() { isGateOpen = false; }

    /// A stage is played, no round is under way, the gate is on, and no window but the HUD, no popup and no cover
    /// is on screen. Even then a press over the interface does not reach the board.
    bool IsBoardOpen() const;

private:
    void OnWake() override { Instance = *this; }
    void OnUpdate() override;

    bool isGateOpen = true;
};
