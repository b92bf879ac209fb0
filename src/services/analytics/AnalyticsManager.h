// Base of the providers: it names each event, adds its parameters and extra data, and drops it while not ready.
#pragma once

#include <memory>
#include <string>

#include "services/analytics/IAnalyticsManager.h"

class AnalyticsManager : public IAnalyticsManager, public engine::Referable {
public:
    /// An event in the form of one service.
    class ServiceEvent : public IAnalyticsEvent {
    public:
        virtual void Send() const = 0;
    };

    bool IsReady() const override { return isReady; }

    void SendProgressionEvent(EventProgressionType progressionType, EventLevelType levelType) override;
    void SendCrossAppAdEvent(CrossAppAdsEventType eventType) override;
    void SendCandyUpgraded() override { Send(AnalyticsEventId::CandyUpgraded); }
    void SendThemeOpened() override { Send(AnalyticsEventId::ThemeOpened); }
    void SendGhostBrimoOpened() override { Send(AnalyticsEventId::GhostBrimoOpened); }
    void SendFreeBrimo() override { Send(AnalyticsEventId::FreeBrimo); }
    void SendRewardMultiplied() override { Send(AnalyticsEventId::RewardMultiplied); }
    void SendCellOpened() override { Send(AnalyticsEventId::CellOpened); }
    void SendRowOpened() override { Send(AnalyticsEventId::RowOpened); }
    void SendBrimoDoubled() override { Send(AnalyticsEventId::BrimoDoubled); }
    void SendBrimoUpgraded() override { Send(AnalyticsEventId::BrimoUpgraded); }
    void SendShareTaskCompleted() override { Send(AnalyticsEventId::ShareTaskCompleted); }
    void SendBossKilled() override { Send(AnalyticsEventId::BossKilled); }

    void SendEvent(AnalyticsEventId eventId, ServiceEvent& analyticsEvent) const;
    static void SetAdditionalData(AnalyticsEventId eventId, IAnalyticsEvent& analyticsEvent);

protected:
    /// The log calls the service by this name.
    explicit AnalyticsManager(std::string serviceName) : serviceName(std::move(serviceName)) {}

    virtual std::unique_ptr<ServiceEvent> CreateEvent(const std::string& name) const = 0;

    void BecomeReady(const Callback& onInitialized);

    /// How the services that take text want their values.
    static std::string ToText(bool value) { return value ? "True" : "False"; }
    static std::string ToText(const std::string& value) { return value; }
    static std::string ToText(std::int64_t value) { return std::to_string(value); }
    static std::string ToText(float value);
    static std::string ToText(double value);

private:
    void Send(AnalyticsEventId eventId) const;

    std::string serviceName;
    bool isReady = false;
};
