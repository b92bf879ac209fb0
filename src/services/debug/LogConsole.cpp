/*
 * Keeps the newest ten log messages as ready-made text and draws them while the console is open.
 * Collection starts at waking and goes on while it is closed, so opening it also shows earlier
 * messages.
 */
#include "services/debug/LogConsole.h"

#include "engine/Input.h"
#include "engine/canvas/ImmediateGui.h"

namespace {

constexpr std::size_t MaxLines = 10;

}  // namespace

void LogConsole::OnWake() {
    engine::Log::OnMessage.Add(*this, &LogConsole::OnMessage);
}

void LogConsole::OnMessage(const engine::Log::Entry& entry) {
    // The oldest line sits at the back and leaves first, so an eleventh message keeps the count at
    // ten.
    if (lines.size() == MaxLines) lines.pop_back();
    const bool isError = entry.severity >= engine::Log::Severity::Error;
    lines.push_front(isError ? fmt::format("<color=red>{}</color>", entry.message) : entry.message);
}

void LogConsole::OnUpdate() {
    if (!isOpen) return;

    const Vector2 screen = engine::Input::ScreenSize();
    engine::ImmediateGui::Box({0, screen.y / 2, screen.x, screen.y / 2}, "Log, newest first");
    engine::ImmediateGui::Label({8, screen.y / 2 + 28, screen.x - 16, screen.y / 2 - 36},
                                fmt::format("{}", fmt::join(lines, "\n")));
}
