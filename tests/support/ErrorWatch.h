// Collects the errors and exceptions that are logged while it lives, so that none goes unnoticed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"

class ErrorWatch : public engine::Referable {
public:
    ErrorWatch();

    /// Forgets the errors that contain `text`, and says how many there were.
    int Take(std::string_view text);
    /// Forgets all errors, but not the exceptions.
    void ForgiveErrors();
    /// Whether a line of any severity contained `text`. Only the latest lines are kept.
    bool WasLogged(std::string_view text) const;

    bool IsClean() const { return errors.empty(); }
    /// The errors not taken, with their stack traces.
    std::string Report() const;

private:
    void OnMessage(const engine::Log::Entry& entry);

    std::vector<engine::Log::Entry> errors;
    std::vector<std::string> lines;
};
