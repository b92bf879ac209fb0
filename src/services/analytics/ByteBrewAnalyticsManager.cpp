/*
 * Collects an event's parameters as text and hands name and map to platform::TextAnalytics in one
 * call. The base class fills the event that CreateEvent returns and decides whether it is sent.
 * Setting a key again overwrites its entry in the map.
 */
#include "services/analytics/ByteBrewAnalyticsManager.h"

#include "platform/Analytics.h"

class ByteBrewAnalyticsManager::ByteBrewEvent : public ServiceEvent {
public:
    explicit ByteBrewEvent(const std::string& name) : Name(name) {}

    void SetEventParameter(const std::string& key, bool value) override { Parameters[key] = ToText(value); }
    void SetEventParameter(const std::string& key, const std::string& value) override { Parameters[key] = value; }
    // ToText writes the local decimal separator, so 0.5 can go out as 0,5.
    void SetEventParameter(const std::string& key, float value) override { Parameters[key] = ToText(value); }
    void SetEventParameter(const std::string& key, double value) override { Parameters[key] = ToText(value); }
    void SetEventParameter(const std::string& key, std::int32_t value) override {
        // ToText has no overload for std::int32_t, and a call would be ambiguous between bool,
        // std::int64_t and the floating types.
        Parameters[key] = std::to_string(value);
    }
    void SetEventParameter(const std::string& key, std::int64_t value) override {
        Parameters[key] = std::to_string(value);
    }

    void Send() const override { platform::TextAnalytics().SendEvent(Name, Parameters); }

private:
    std::string Name;
    std::map<std::string, std::string> Parameters;
};

std::unique_ptr<AnalyticsManager::ServiceEvent> ByteBrewAnalyticsManager::CreateEvent(const std::string& name) const {
    return std::make_unique<ByteBrewEvent>(name);
}

void ByteBrewAnalyticsManager::Initialize(Callback onInitialized) {
    platform::TextAnalytics().Initialize();
    // Ready before Initialize returns, while the mediator is still starting the other providers.
    BecomeReady(onInitialized);
}
