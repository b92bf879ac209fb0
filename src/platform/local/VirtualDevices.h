// The motor, clipboard and browser of a run without a window: they only remember what they were given.
#pragma once

#include <vector>

#include "platform/Browser.h"
#include "platform/Clipboard.h"
#include "platform/Haptics.h"

namespace platform {

class VirtualHaptics : public HapticMotor {
public:
    /// A long run plays hundreds of thousands; only the latest are worth looking at.
    static constexpr std::size_t Remembered = 64;

    void Play(HapticPreset preset) override {
        if (played.size() == Remembered) played.erase(played.begin());
        played.push_back(preset);
    }

    /// The latest presets, oldest first.
    std::vector<HapticPreset> played;
};

class VirtualClipboard : public TextClipboard {
public:
    std::string Text() const override { return text; }
    void SetText(const std::string& newText) override { text = newText; }

private:
    std::string text;
};

class VirtualBrowser : public WebBrowser {
public:
    std::vector<std::string> opened;

private:
    bool Launch(const std::string& address) override {
        opened.push_back(address);
        return true;
    }
};

}  // namespace platform
