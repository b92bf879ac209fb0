// The testers' hidden panel. Three fingers on three corners open it, and so do the keys Q, F and J held together.
#pragma once

#include "foundation/Vocabulary.h"

class DebugMenuLogsHandler;
class HyperCasualButton;

class DebugMenu : public Component {
public:
    Ref<HyperCasualButton> closeButton;
    Ref<SceneObject> content;

    bool IsOpen() const { return isOpen; }
    void Open();
    void Close();

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    Ref<DebugMenuLogsHandler> debugMenuLogsHandler;
    bool isOpen = false;
};

/// Marks the object that the debug menu is built under.
class DebugMenuSpawner : public Component {};
