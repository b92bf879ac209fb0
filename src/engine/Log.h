// The log: lines go to whoever listens (the console, the debug menu, a test).
#pragma once

#include <string>

#include <fmt/format.h>

#include "engine/scene/Event.h"

namespace engine::Log {

enum class Severity { Info, Warning, Error, Exception };

struct Entry {
    Severity severity = Severity::Info;
    /// May hold rich-text colour tags.
    std::string message;
    /// Set for errors and exceptions, though not for the errors written as failures.
    std::string stackTrace;
};

/// Raised for every line. Main thread only.
inline Event<const Entry&> OnMessage;

void Write(Severity severity, std::string message);
/// An error that is part of ordinary running, such as a download that fails: one line, without the stack trace that
/// points a developer at a fault.
void WriteFailure(std::string message);
/// Lines from Warning up are also printed on stderr, without their tags, until this is called.
void MuteConsole();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Error, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Failure(fmt::format_string<Args...> format, Args&&... args) {
    WriteFailure(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine::Log
