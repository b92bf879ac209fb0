/*
 * Turns each analytics call into a named line in its service's log, written at once. Where the
 * game expects an answer, it follows through the callback queue, with its outcome read from the
 * settings on delivery.
 */
#include "platform/local/LocalAnalytics.h"

#include "engine/data/Fields.h"
#include "platform/local/CallbackQueue.h"
#include "platform/local/LocalSettings.h"

namespace platform {

using engine::Encode;

void LocalTypedAnalytics::Initialize() {
    log.Write("initialize");
    // A start that hangs is still logged; only the event stays away.
    queue.Post([this] {
        if (!settings.startHangs) OnInitialized.Raise();
    });
}

void LocalTypedAnalytics::SetConsent(Consent newConsent) {
    consent = newConsent;
    log.Write("consent", {{"state", Encode(consent)}});
}

void LocalTypedAnalytics::Record(const Event& event) {
    // Begun as an empty record, so an event without parameters still has the member.
    engine::Value parameters{engine::Value::Record{}};
    for (const auto& [key, parameter] : event.parameters) {
        // A parameter holds one of several types, and visit picks the Encode for the one it holds.
        parameters.Set(key, std::visit([](const auto& value) { return Encode(value); }, parameter));
    }
    log.Write("event", {{"name", {event.name}}, {"parameters", parameters}});
}

void LocalTextAnalytics::Initialize() {
    log.Write("initialize");
}

void LocalTextAnalytics::SendEvent(const std::string& name, const std::map<std::string, std::string>& parameters) {
    log.Write("event", {{"name", {name}}, {"parameters", Encode(parameters)}});
}

void LocalProgressionAnalytics::RequestTrackingAuthorization(std::function<void(TrackingAnswer)> onAnswer) {
    log.Write("requestTracking");
    // The callback is called unchecked, so it must hold a function. It never runs before this
    // method has returned.
    queue.Post([this, onAnswer = std::move(onAnswer)] { onAnswer(settings.trackingAnswer); });
}

void LocalProgressionAnalytics::Initialize() {
    log.Write("initialize");
}

void LocalProgressionAnalytics::SendProgressionEvent(Status status, const std::string& firstPart,
                                                     const std::string& secondPart) {
    log.Write("progression", {{"status", Encode(status)}, {"first", {firstPart}}, {"second", {secondPart}}});
}

void LocalProgressionAnalytics::SendDesignEvent(const std::string& id) {
    log.Write("design", {{"id", {id}}});
}

}  // namespace platform
