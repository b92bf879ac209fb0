/*
 * Reaches the game controllers, clipboard and browser through SDL, and takes the number separators
 * from the C library's locale data. No state is kept between calls, so each one asks the system
 * afresh. A failed copy or launch ends in a logged warning, not an exception.
 */
#include "platform/desktop/Peripherals.h"

#include <clocale>

#include <SDL.h>
#include <langinfo.h>

#include "engine/Log.h"

namespace platform {
namespace {

// Motor strengths run from 0 to 1, the motor's full power.
struct Pulse {
    float lowMotor;
    float highMotor;
    int milliseconds;
};

constexpr Pulse PulseOf(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Selection: return {0, 0.2f, 20};
        case HapticPreset::Success: return {0.2f, 0.7f, 140};
        case HapticPreset::Warning: return {0.6f, 0.3f, 180};
        case HapticPreset::Failure: return {0.9f, 0.2f, 280};
        case HapticPreset::LightImpact: return {0, 0.4f, 35};
        case HapticPreset::MediumImpact: return {0.4f, 0.5f, 60};
        case HapticPreset::HeavyImpact: return {1, 0.7f, 100};
    }
    return {};
}

}  // namespace

void Rumble::Play(HapticPreset preset) {
    const auto pulse = PulseOf(preset);
    // 0.2 becomes 13107 of 65535. A strength above 1 would not fit in the 16 bits.
    const auto strength = [](float motor) { return static_cast<Uint16>(motor * SDL_MAX_UINT16); };
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        // Null for a joystick that is not open as a game controller, which is passed over.
        if (auto* controller = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i))) {
            SDL_GameControllerRumble(controller, strength(pulse.lowMotor), strength(pulse.highMotor),
                                     pulse.milliseconds);
        }
    }
}

std::string SystemClipboard::Text() const {
    // SDL allocates the text, so SDL_free must release it, after the returned string has copied
    // it.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SystemClipboard::SetText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) engine::Log::Warning("Cannot copy the text: {}", SDL_GetError());
}

bool SystemBrowser::Launch(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) == 0) return true;

    engine::Log::Warning("Cannot open {}: {}", address, SDL_GetError());
    return false;
}

Locale SystemLocale() {
    const locale_t system = newlocale(LC_NUMERIC_MASK, "", nullptr);
    // Null when the environment names a locale that is not installed.
    if (!system) return {};

    // Both strings belong to `system`, so they are read before it is freed.
    Locale locale{nl_langinfo_l(RADIXCHAR, system), nl_langinfo_l(THOUSEP, system)};
    freelocale(system);
    // The C locale and a few others name no group separator. Many name a narrow space, which the font lacks.
    if (locale.groupSeparator.empty()) locale.groupSeparator = locale.decimalSeparator == "." ? "," : " ";
    if (locale.groupSeparator == "\u202F") locale.groupSeparator = " ";
    return locale;
}

}  // namespace platform
