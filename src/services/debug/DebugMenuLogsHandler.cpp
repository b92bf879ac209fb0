/*
 * Keeps a bounded queue of formatted errors and shows them joined in one label. Messages are
 * stored even while the panel is inactive, but the label is rewritten only when the logs are
 * displayed. The container is then fitted to the text on update.
 */
#include "services/debug/DebugMenuLogsHandler.h"

#include "engine/canvas/Label.h"
#include "platform/Clipboard.h"
#include "ui/buttons/HyperCasualButton.h"

namespace {

constexpr std::size_t MaxMessages = 1025;

}  // namespace

void DebugMenuLogsHandler::Initialize() {
    engine::Log::OnMessage.Add(*this, &DebugMenuLogsHandler::OnMessage);
    showLogsButton->onClicked.Add(*this, &DebugMenuLogsHandler::ShowLogs);
    hideLogsButton->onClicked.Add(*this, &DebugMenuLogsHandler::HideLogs);
    copyLogsButton->onClicked.Add(*this, &DebugMenuLogsHandler::OnCopyLogsClick);
    ClearLogs();
}

void DebugMenuLogsHandler::OnMessage(const engine::Log::Entry& entry) {
    using engine::Log::Severity;
    // Relies on the severities being ordered, with Error below the exceptions.
    if (entry.severity < Severity::Error) return;

    // The oldest message goes first, so the queue never holds more than 1025.
    if (logMessages.size() == MaxMessages) logMessages.pop_front();
    const auto* type = entry.severity == Severity::Error ? "Error" : "Exception";
    // The colour markup is part of the stored text, so copied logs contain it too.
    logMessages.push_back(fmt::format("<color=red>{0}:</color> {1}\n{2}\n", type, entry.message, entry.stackTrace));
    // A new error opens the log view again even if it had been hidden.
    if (IsActiveAndEnabled()) TryToShowLogs();
}

void DebugMenuLogsHandler::TryToShowLogs() {
    if (logMessages.empty()) {
        HideLogs();
    } else {
        ShowLogs();
    }
}

void DebugMenuLogsHandler::ShowLogs() {
    shownLogsGroup->SetActive(true);
    hiddenLogsGroup->SetActive(false);
    DisplayLogs();
}

void DebugMenuLogsHandler::HideLogs() {
    shownLogsGroup->SetActive(false);
    hiddenLogsGroup->SetActive(true);
}

void DebugMenuLogsHandler::ClearLogs() {
    logsText->SetText("");
}

void DebugMenuLogsHandler::DisplayLogs() {
    logsText->SetText(JoinedMessages());
}

void DebugMenuLogsHandler::OnCopyLogsClick() {
    platform::Clipboard().SetText(JoinedMessages());
}

Vector2 DebugMenuLogsHandler::TextPreferredSize() const {
    return logsText->PreferredSize();
}

void DebugMenuLogsHandler::OnUpdate() {
    const Vector2 wanted = TextPreferredSize();
    // Relative to the size, so rounding alone causes no resize: at 1000 units a difference up to
    // 0.001 is ignored.
    const Vector2 tolerance = glm::max(wanted, ContainerSize()) * 1e-6f;
    if (glm::any(glm::greaterThan(glm::abs(wanted - ContainerSize()), tolerance))) logsTextContainer->SetSize(wanted);
}

std::string DebugMenuLogsHandler::JoinedMessages() const {
    // Each message already ends in a line break, so the separator leaves a blank line between two.
    return fmt::format("{}", fmt::join(logMessages, "\n"));
}
