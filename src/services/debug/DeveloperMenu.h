// An overlay for developers: a "DevMenu" button that opens a box of registered actions.
#pragma once

#include <string>
#include <vector>

#include "foundation/Vocabulary.h"

class LogConsole;

class DeveloperMenu : public Component {
public:
    Ref<LogConsole> console;

    void AddButton(std::string name, Callback code) { buttons.emplace_back(std::move(name), std::move(code)); }

private:
    void OnStart() override;
    void OnUpdate() override;
    void DrawMenu() const;

    bool isVisible = false;
    std::vector<std::pair<std::string, Callback>> buttons;
};
