// Collects the run's errors with their stack traces, whether the debug menu is open or not, and shows and copies them.
#pragma once

#include <deque>
#include <string>

#include "engine/Log.h"
#include "foundation/Vocabulary.h"

class HyperCasualButton;

class DebugMenuLogsHandler : public Component {
public:
    Ref<engine::Label> logsText;
    Ref<RectObject> logsTextContainer;
    Ref<HyperCasualButton> copyLogsButton;
    Ref<HyperCasualButton> showLogsButton;
    Ref<HyperCasualButton> hideLogsButton;
    Ref<SceneObject> shownLogsGroup;
    Ref<SceneObject> hiddenLogsGroup;

    Vector2 ContainerSize() const { return logsTextContainer->Size(); }
    Vector2 TextPreferredSize() const;

    void Initialize();
    void ShowLogs();
    void HideLogs();
    /// Empties the label; the messages stay.
    void ClearLogs();
    void TryToShowLogs();
    void DisplayLogs();
    void OnCopyLogsClick();

private:
    void OnUpdate() override;
    void OnMessage(const engine::Log::Entry& entry);
    std::string JoinedMessages() const;

    std::deque<std::string> logMessages;
};
