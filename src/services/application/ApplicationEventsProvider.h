// The engine's frame, focus and quit callbacks as class-wide events, for services that are not components.
#pragma once

#include "foundation/Vocabulary.h"

/// The callbacks have a class of their own because the event OnUpdate takes the name of one of them.
class ApplicationEventsRelay : public Component {
    void OnUpdate() override;
    void OnFocusChanged(bool hasFocus) override;
    void OnQuit() override;
};

class ApplicationEventsProvider : public ApplicationEventsRelay {
public:
    static inline Event<> OnUpdate;
    static inline Event<> OnAppFocusEnter;
    /// Also when the application quits.
    static inline Event<> OnAppFocusLost;
};
