// Items that wait through a cooldown on a real-time timer after they pay, and the free money, which does so after
// every grant.
#pragma once

#include "services/shop/IAPShopItem.h"

class TimerRealtime;

class IAPShopItemDaily : public IAPShopItem {
public:
    Ref<TimerRealtime> Timer;

protected:
    IAPShopItemDaily() = default;

    void OnStart() override {}
};

class IAPShopItemFreeMoney : public IAPShopItemDaily {
public:
    void Initialize(InfoPopup& popup, const IAPProductConfig& config, IAPData::IAPProductData& data) override;

protected:
    void OnStart() override;
    void OnDestroy() override;
    void OnButtonClickUp() override;
    void GrandReward() override;

private:
    void ShowTimer();
    void OnTimerFinished();
};
