/*
 * Keeps each parameter in its own type and records the finished event with
 * platform::TypedAnalytics. The service reports its start through an event, so this provider
 * becomes ready in a handler and not necessarily within Initialize. Until then the base class
 * drops what is sent.
 */
#include "services/analytics/EngineAnalyticsManager.h"

#include "platform/Analytics.h"

class EngineAnalyticsManager::AnalyticsEvent : public ServiceEvent {
public:
    explicit AnalyticsEvent(const std::string& name) : event{name} {}

    void SetEventParameter(const std::string& key, bool value) override { event.parameters[key] = value; }
    void SetEventParameter(const std::string& key, const std::string& value) override { event.parameters[key] = value; }
    void SetEventParameter(const std::string& key, float value) override { event.parameters[key] = value; }
    void SetEventParameter(const std::string& key, double value) override { event.parameters[key] = value; }
    void SetEventParameter(const std::string& key, std::int32_t value) override { event.parameters[key] = value; }
    void SetEventParameter(const std::string& key, std::int64_t value) override { event.parameters[key] = value; }

    void Send() const override { platform::TypedAnalytics().Record(event); }

private:
    platform::TypedAnalyticsService::Event event;
};

std::unique_ptr<AnalyticsManager::ServiceEvent> EngineAnalyticsManager::CreateEvent(const std::string& name) const {
    return std::make_unique<AnalyticsEvent>(name);
}

void EngineAnalyticsManager::Initialize(Callback onInitialized) {
    auto& service = platform::TypedAnalytics();
    // Subscribed before the service is started below, so a start that completes within that call
    // is not missed.
    service.OnInitialized.Add(*this, [this, &service, onInitialized = std::move(onInitialized)] {
        service.OnInitialized.RemoveAll(*this);
        // Keeps a repeated report from running the callback twice.
        if (IsReady()) return;

        // Hands the service its own current consent again before the provider turns ready and
        // events may pass.
        service.SetConsent(service.GetConsent());
        BecomeReady(onInitialized);
    });
    service.Initialize();
}
