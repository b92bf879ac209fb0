/*
 * Each message goes into two lists: errors and worse as whole entries into `errors`, where they
 * stay until taken or forgiven, and the text of every message into `lines`, which only WasLogged
 * reads. Taking an error therefore does not change what WasLogged answers.
 */
#include "support/ErrorWatch.h"

#include <algorithm>

namespace {

constexpr std::size_t MaxLines = 4000;
constexpr std::size_t MaxErrors = 200;

}  // namespace

ErrorWatch::ErrorWatch() {
    engine::Log::MuteConsole();
    engine::Log::OnMessage.Add(*this, &ErrorWatch::OnMessage);
}

void ErrorWatch::OnMessage(const engine::Log::Entry& entry) {
    if (entry.severity >= engine::Log::Severity::Error && errors.size() < MaxErrors) errors.push_back(entry);
    // Half goes at once, so that the shift of the remaining lines comes once in 2000 messages
    // rather than with every one past the limit.
    if (lines.size() == MaxLines) lines.erase(lines.begin(), lines.begin() + MaxLines / 2);
    lines.push_back(entry.message);
}

int ErrorWatch::Take(std::string_view text) {
    return static_cast<int>(
        std::erase_if(errors, [=](const auto& error) { return error.message.find(text) != std::string::npos; }));
}

bool ErrorWatch::WasLogged(std::string_view text) const {
    return std::ranges::any_of(lines, [=](const auto& line) { return line.find(text) != std::string::npos; });
}

std::string ErrorWatch::Report() const {
    constexpr std::size_t Shown = 3;
    std::string report = fmt::format("{} unexpected errors were logged:\n", errors.size());
    for (std::size_t i = 0; i < std::min(errors.size(), Shown); ++i)
        report += errors[i].message + "\n" + errors[i].stackTrace;
    return report;
}

void ErrorWatch::ForgiveErrors() {
    // Compares with ==, where OnMessage has >=, so that entries more severe than an error stay.
    std::erase_if(errors, [](const auto& error) { return error.severity == engine::Log::Severity::Error; });
}
