// The popup with the seven days and the claim button, which works once each time that it is shown.
#pragma once

#include <vector>

#include "ui/popups/UIPopup.h"

class DailyRewardsPopupItem;

class DailyRewardsPopup : public UIPopup {
public:
    /// In the order of their days.
    std::vector<Ref<DailyRewardsPopupItem>> items;
    Ref<HyperCasualButton> claimButton;

    Event<> OnClaimClick;

    /// Days count from 1.
    DailyRewardsPopupItem& GetItem(int day) const;
    /// Covers the days up to this one.
    void SetLastClaimedDay(int day);
    /// Outlines this day alone.
    void SetCurrentDay(int day);

    void ActivateClaimButton();
    void DeactivateClaimButton();

    /// The popup never closes by itself: both only end its own tweens.
    void StartAutoClose() { tween::Kill(*this); }
    void StopAutoClose() { tween::Kill(*this); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnHide() override { StopAutoClose(); }
    void OnClaimButtonClick();
};
