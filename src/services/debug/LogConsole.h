// The latest lines of the log, over the lower half of the screen.
#pragma once

#include <deque>
#include <string>

#include "engine/Log.h"
#include "foundation/Vocabulary.h"

class LogConsole : public Component {
public:
    void Toggle() { isOpen = !isOpen; }

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnMessage(const engine::Log::Entry& entry);

    std::deque<std::string> lines;
    bool isOpen = false;
};
