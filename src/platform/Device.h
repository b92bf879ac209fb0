// What the game asks of the device that it runs on, and about its own place there.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

inline constexpr std::string_view ProductName = "Brimo Merge";
inline constexpr std::string_view ApplicationIdentifier = "com.tavrono.brimomerge";

enum class OperatingSystem { Desktop, Android, IPhone };

/// How the player's culture writes numbers. Separators are UTF-8.
struct Locale {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
};

class HostDevice {
public:
    virtual ~HostDevice() = default;

    virtual std::string Model() const = 0;
    virtual OperatingSystem System() const = 0;
    virtual const Locale& GetLocale() const = 0;
    /// Whether there is any network at all; a request may still fail.
    virtual bool IsNetworkReachable() const = 0;
    /// Exists, and keeps its files between runs.
    virtual const std::filesystem::path& DataFolder() const = 0;
    virtual bool IsAppInstalled(const std::string& packageName) const = 0;

    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    virtual void SetVerticalSync(bool isOn) = 0;
    /// Ends the application once this frame is over.
    virtual void Quit() = 0;
};

HostDevice& Device();
/// The device's locale, or the default one while no game runs, so that formatting works anywhere.
const Locale& CurrentLocale();

}  // namespace platform
