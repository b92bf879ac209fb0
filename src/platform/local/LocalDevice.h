// The device as the settings describe it. The frame loop reads back what the game has asked of it.
#pragma once

#include <algorithm>

#include "platform/Device.h"
#include "platform/local/LocalSettings.h"

namespace platform {

// The settings are held by reference and read at each call, so they must outlive the device; the
// locale and the data folder are its own.
class LocalDevice : public HostDevice {
public:
    LocalDevice(const DeviceSettings& settings, std::filesystem::path dataFolder, Locale locale)
        : locale(std::move(locale)), settings(settings), dataFolder(std::move(dataFolder)) {}

    std::string Model() const override { return settings.model; }
    OperatingSystem System() const override { return settings.system; }
    const Locale& GetLocale() const override { return locale; }
    bool IsNetworkReachable() const override { return settings.isNetworkReachable; }
    const std::filesystem::path& DataFolder() const override { return dataFolder; }

    bool IsAppInstalled(const std::string& packageName) const override {
        // The game's own package counts as installed even when the settings list nothing.
        return packageName == ApplicationIdentifier || std::ranges::count(settings.installedPackages, packageName) > 0;
    }

    // This and the two calls below only record the wish in the public fields; nothing in this
    // class acts on it.
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
    void SetVerticalSync(bool isOn) override { isVerticalSyncOn = isOn; }
    void Quit() override { isQuitRequested = true; }

    Locale locale;
    int targetFrameRate = 60;
    bool isVerticalSyncOn = true;
    // Nothing here sets it back, so one call to Quit holds for the rest of the run.
    bool isQuitRequested = false;

private:
    const DeviceSettings& settings;
    std::filesystem::path dataFolder;
};

}  // namespace platform
