// The desktop's real clock, rumble, clipboard and browser. All but the clock need an open window.
#pragma once

#include "platform/Browser.h"
#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Haptics.h"

namespace platform {

class SystemClock : public WallClock {
public:
    UtcTime UtcNow() const override;
    std::chrono::seconds UtcOffset(UtcTime moment) const override;
};

/// Shakes the game controllers that the window has opened.
class Rumble : public HapticMotor {
public:
    void Play(HapticPreset preset) override;
};

class SystemClipboard : public TextClipboard {
public:
    std::string Text() const override;
    void SetText(const std::string& text) override;
};

class SystemBrowser : public WebBrowser {
    bool Launch(const std::string& address) override;
};

struct Peripherals {
    SystemClock clock;
    Rumble haptics;
    SystemClipboard clipboard;
    SystemBrowser browser;
};

/// From the environment, without changing the locale of the process.
Locale SystemLocale();

}  // namespace platform
