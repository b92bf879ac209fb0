// The three analytics services that receive the game's events, each in its own form.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

#include "engine/scene/Event.h"

namespace platform {

/// Takes events with typed parameters. It starts asynchronously and keeps the player's consent.
class TypedAnalyticsService {
public:
    using Parameter = std::variant<bool, std::string, float, double, std::int32_t, std::int64_t>;
    enum class Consent { Unspecified, Granted, Denied };

    struct Event {
        std::string name;
        std::map<std::string, Parameter> parameters;
    };

    virtual ~TypedAnalyticsService() = default;

    /// OnInitialized follows in a later frame.
    virtual void Initialize() = 0;
    virtual Consent GetConsent() const = 0;
    virtual void SetConsent(Consent consent) = 0;
    virtual void Record(const Event& event) = 0;

    engine::Event<> OnInitialized;
};

/// Takes custom events whose parameters are all text.
class TextAnalyticsService {
public:
    virtual ~TextAnalyticsService() = default;

    virtual void Initialize() = 0;
    virtual void SendEvent(const std::string& name, const std::map<std::string, std::string>& parameters) = 0;
};

/// Takes progression events, and design events whose id is made of colon-separated parts.
class ProgressionAnalyticsService {
public:
    enum class Status { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };
    enum class TrackingAnswer { NotDetermined, Restricted, Denied, Authorized };

    virtual ~ProgressionAnalyticsService() = default;

    /// For iPhones. The answer comes in a later frame.
    virtual void RequestTrackingAuthorization(std::function<void(TrackingAnswer)> onAnswer) = 0;
    virtual void Initialize() = 0;
    virtual void SendProgressionEvent(Status status, const std::string& firstPart, const std::string& secondPart) = 0;
    virtual void SendDesignEvent(const std::string& id) = 0;
};

TypedAnalyticsService& TypedAnalytics();
TextAnalyticsService& TextAnalytics();
ProgressionAnalyticsService& ProgressionAnalytics();

}  // namespace platform
