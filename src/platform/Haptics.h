// Short pulses of the device's vibration motor. A device without one ignores them.
#pragma once

namespace platform {

enum class HapticPreset { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

class HapticMotor {
public:
    virtual ~HapticMotor() = default;

    virtual void Play(HapticPreset preset) = 0;
};

HapticMotor& Haptics();

}  // namespace platform
