// A display server of the test's own, so that it can be taken away from under a window, and a client of it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <sys/types.h>

#include "support/Usage.h"

class DisplayServer {
public:
    /// Xvfb on a free display number.
    DisplayServer();
    ~DisplayServer();

    DisplayServer(const DisplayServer&) = delete;
    DisplayServer& operator=(const DisplayServer&) = delete;

    /// Like DISPLAY; empty when the server would not start.
    const std::string& Name() const { return name; }

    /// The shown top-level window of that title, or 0 when none came within `bound` real seconds.
    std::uint64_t WaitForWindow(std::string_view title, double bound = usage::OutsideSeconds) const;
    /// As other clients may: ends the connection of the window's client, or destroys the window.
    void KillClientOf(std::uint64_t window) const;
    void DestroyWindow(std::uint64_t window) const;
    /// The server goes at once, as if it had crashed.
    void End();

private:
    std::string name;
    pid_t server = 0;
};
