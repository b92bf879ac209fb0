// The net under callbacks: an exception that leaves one is logged with its stack trace, and the frame goes on.
#pragma once

namespace engine {

/// Call from a catch block.
void LogCurrentException() noexcept;

template <class Action>
void Guarded(Action&& action) noexcept {
    try {
        action();
    } catch (...) {
        LogCurrentException();
    }
}

}  // namespace engine
