// The game's one way to the analytics: it hands every event to each of the three providers in turn.
#pragma once

#include <memory>
#include <vector>

#include "services/analytics/IAnalyticsManager.h"

class IAnalyticsMediator {};

// Being an IAnalyticsManager itself, it offers the game the same operations that it calls on its
// providers.
class AnalyticsMediator : public Component, public IAnalyticsManager, public IAnalyticsMediator {
public:
    static inline Ref<AnalyticsMediator> Instance;

    // Providers look their records up here at each send and keep no copy.
    AnalyticsConfig config;

    const AnalyticsConfig& Config() const { return config; }
    /// Once every provider is. Nothing waits for it: a provider that is not ready drops the event.
    bool IsReady() const override { return isReady; }
    void Initialize(Callback onInitialized) override;

    void SendProgressionEvent(EventProgressionType progressionType, EventLevelType levelType) override;
    void SendCrossAppAdEvent(CrossAppAdsEventType eventType) override;
    void SendCandyUpgraded() override { Forward(&IAnalyticsManager::SendCandyUpgraded); }
    void SendThemeOpened() override { Forward(&IAnalyticsManager::SendThemeOpened); }
    void SendGhostBrimoOpened() override { Forward(&IAnalyticsManager::SendGhostBrimoOpened); }
    void SendFreeBrimo() override { Forward(&IAnalyticsManager::SendFreeBrimo); }
    void SendRewardMultiplied() override { Forward(&IAnalyticsManager::SendRewardMultiplied); }
    void SendCellOpened() override { Forward(&IAnalyticsManager::SendCellOpened); }
    void SendRowOpened() override { Forward(&IAnalyticsManager::SendRowOpened); }
    void SendBrimoDoubled() override { Forward(&IAnalyticsManager::SendBrimoDoubled); }
    void SendBrimoUpgraded() override { Forward(&IAnalyticsManager::SendBrimoUpgraded); }
    void SendShareTaskCompleted() override { Forward(&IAnalyticsManager::SendShareTaskCompleted); }
    void SendBossKilled() override { Forward(&IAnalyticsManager::SendBossKilled); }

private:
    // Passes an empty callback, which is why Initialize tests the callback before calling it.
    void OnWake() override { Initialize({}); }

    // Calls one interface method on each provider through a member pointer, which still dispatches
    // virtually, so GameAnalyticsManager's own SendProgressionEvent is reached. The arguments are
    // passed as they are and not moved, since the next provider needs them too. Before Initialize
    // the list is empty and the event goes nowhere. An exception from one provider keeps the event
    // from those after it.
    template <class... Args>
    void Forward(void (IAnalyticsManager::*send)(Args...), Args... args) {
        for (const auto& provider : analyticsManagers) (*provider.*send)(args...);
    }

    // Owned here and filled by Initialize; its order is the order of sending.
    std::vector<std::unique_ptr<IAnalyticsManager>> analyticsManagers;
    bool isReady = false;
};
