/*
 * Draws the menu in immediate mode: each update both draws the buttons and tests them for a press,
 * so nothing appears unless it is called again. Buttons are pairs of a name and an action.
 */
#include "services/debug/DeveloperMenu.h"

#include "engine/Input.h"
#include "engine/canvas/ImmediateGui.h"
#include "engine/render/DebugLines.h"
#include "services/debug/LogConsole.h"

using engine::ImmediateGui;

void DeveloperMenu::OnStart() {
    AddButton("Logs", [this] { console->Toggle(); });
}

void DeveloperMenu::OnUpdate() {
    if (ImmediateGui::Button({engine::Input::ScreenSize().x - 100, 50, 100, 50}, "DevMenu")) isVisible = !isVisible;
    // Passed on at every update, so the debug shapes appear and vanish with the menu.
    engine::DebugLines::Current().isVisible = isVisible;
    if (isVisible) DrawMenu();
}

void DeveloperMenu::DrawMenu() const {
    constexpr float BoxHeight = 200;
    constexpr float WidthPerCharacter = 10;

    const Vector2 screen = engine::Input::ScreenSize();
    // One third of the screen: 1200 - 800 = 400.
    const float width = screen.x - screen.x / 1.5f;
    const float top = std::floor(screen.y / 10);
    const float center = std::floor(screen.x / 2);
    ImmediateGui::Box({center - width / 2, top, width, BoxHeight}, "Developer Menu");
    ImmediateGui::Label({center - width / 2, top + 20, width, 20}, "DONT USE IF DONT KNOW!", engine::anchor::Top);

    // The buttons share the height equally: four get 50 each.
    const float height = BoxHeight / static_cast<float>(buttons.size());
    float y = top + 50;
    // A copy: an action may add buttons.
    for (const auto& [name, code] : std::vector(buttons)) {
        // Width follows the name's length, so "Logs" gets 40.
        const float buttonWidth = WidthPerCharacter * static_cast<float>(name.size());
        if (ImmediateGui::Button({center - buttonWidth / 2, y, buttonWidth, height}, name)) code();
        y += height;
    }
}
