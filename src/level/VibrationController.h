// Haptic pulses behind a short cooldown, and the settings' switch for them.
#pragma once

#include "foundation/Vocabulary.h"
#include "platform/Haptics.h"

class VibrationController : public Component {
public:
    static inline Ref<VibrationController> Instance;

    /// Game seconds after a pulse during which requests are dropped.
    float delay = 0.05f;

    void Describe(engine::Fields& fields);

    void TriggerSelection() { Trigger(platform::HapticPreset::Selection); }
    void TriggerSuccess() { Trigger(platform::HapticPreset::Success); }
    void TriggerWarning() { Trigger(platform::HapticPreset::Warning); }
    void TriggerFailure() { Trigger(platform::HapticPreset::Failure); }
    void TriggerLightImpact() { Trigger(platform::HapticPreset::LightImpact); }
    void TriggerMediumImpact() { Trigger(platform::HapticPreset::MediumImpact); }
    void TriggerHeavyImpact() { Trigger(platform::HapticPreset::HeavyImpact); }

    bool IsVibroEnabled() const { return isVibroEnabled; }
    /// Loads the switch and shows it in the settings window.
    void InitializeVibro();
    /// Flips the switch, shows it and saves it.
    void ToggleVibro();
    /// Neither shown nor saved.
    void EnableVibro() { isVibroEnabled = true; }
    void DisableVibro() { isVibroEnabled = false; }

private:
    void OnWake() override;
    void OnUpdate() override;
    void Trigger(platform::HapticPreset preset);
    void DisplaySwitch() const;

    float currentDelay = 0;
    bool isVibroEnabled = true;
};
