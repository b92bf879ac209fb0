// The stand-ins for the three analytics services. Each writes its calls to a log of its own, and sends nothing.
#pragma once

#include "platform/Analytics.h"
#include "platform/local/AnalyticsLog.h"

namespace platform {

class CallbackQueue;

// Keeps the consent it is given but does not act on it: Record logs events whatever the state.
class LocalTypedAnalytics : public TypedAnalyticsService {
public:
    LocalTypedAnalytics(const AnalyticsSettings& settings, const std::filesystem::path& dataFolder,
                        CallbackQueue& queue)
        : log(settings, dataFolder, "typed"), settings(settings), queue(queue) {}

    void Initialize() override;
    Consent GetConsent() const override { return consent; }
    void SetConsent(Consent newConsent) override;
    void Record(const Event& event) override;

    // Public, so that what the game has sent can be read back with Lines.
    AnalyticsLog log;

private:
    // Held by reference here and in the log, so the settings must outlive both.
    const AnalyticsSettings& settings;
    // Posted callbacks hold a bare this, so the service must still exist when the queue delivers
    // them.
    CallbackQueue& queue;
    // Kept in memory only: each run begins unspecified, even if the log holds an earlier choice.
    Consent consent = Consent::Unspecified;
};

// Needs no queue, as neither of its calls has an answer to give.
class LocalTextAnalytics : public TextAnalyticsService {
public:
    LocalTextAnalytics(const AnalyticsSettings& settings, const std::filesystem::path& dataFolder)
        : log(settings, dataFolder, "text") {}

    void Initialize() override;
    void SendEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override;

    AnalyticsLog log;
};

// Uses the queue only for the tracking answer; Initialize is logged and raises nothing.
class LocalProgressionAnalytics : public ProgressionAnalyticsService {
public:
    LocalProgressionAnalytics(const AnalyticsSettings& settings, const std::filesystem::path& dataFolder,
                              CallbackQueue& queue)
        : log(settings, dataFolder, "progression"), settings(settings), queue(queue) {}

    void RequestTrackingAuthorization(std::function<void(TrackingAnswer)> onAnswer) override;
    void Initialize() override;
    void SendProgressionEvent(Status status, const std::string& firstPart, const std::string& secondPart) override;
    void SendDesignEvent(const std::string& id) override;

    AnalyticsLog log;

private:
    const AnalyticsSettings& settings;
    CallbackQueue& queue;
};

}  // namespace platform
