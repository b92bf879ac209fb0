// The gate of the merge board: while it is enabled, a press picks an item and a release drops it.
#pragma once

#include "foundation/Vocabulary.h"

class PlayerController : public Component {
public:
    static inline Ref<PlayerController> Instance;

    /// Raised by every Enable and Disable, also when nothing changes.
    Event<bool> OnActivityChanged;

    bool IsEnabled() const { return isGateOpen; }
    void Enable();
    void Disable();
    void EnableSilent() { isGateOpen = true; }
    void DisableSilent() { isGateOpen = false; }

private:
    void OnWake() override { Instance = *this; }
    void OnUpdate() override;

    bool isGateOpen = true;
};
