/*
 * Plays haptic pulses unless the switch is off or the last pulse was too recent. Every preset goes
 * through Trigger, so they share one cooldown, which OnUpdate counts down. The switch is loaded on
 * waking, and the settings window shows it.
 */
#include "level/VibrationController.h"

#include "platform/Store.h"
#include "screens/SettingsWindow.h"

namespace {

constexpr auto EnabledKey = "isVibroEnabled";

}  // namespace

void VibrationController::Describe(engine::Fields& fields) {
    fields("delay", delay);
}

void VibrationController::OnWake() {
    Instance = *this;
    InitializeVibro();
}

void VibrationController::OnUpdate() {
    if (currentDelay > 0) currentDelay -= Time::Delta();
}

void VibrationController::InitializeVibro() {
    isVibroEnabled = platform::Saves().Get(EnabledKey, true);
    DisplaySwitch();
}

void VibrationController::ToggleVibro() {
    isVibroEnabled = !isVibroEnabled;
    DisplaySwitch();
    platform::Saves().Set(EnabledKey, isVibroEnabled);
}

void VibrationController::Trigger(platform::HapticPreset preset) {
    // Dropped requests are not queued and do not restart the cooldown.
    if (!isVibroEnabled || currentDelay > 0) return;

    platform::Haptics().Play(preset);
    currentDelay = delay;
}

void VibrationController::DisplaySwitch() const {
    if (isVibroEnabled) {
        SettingsWindow::Instance->DisplayVibroOn();
    } else {
        SettingsWindow::Instance->DisplayVibroOff();
    }
}
