// Seven rewards, one on each calendar day that the player comes back. A missed day neither resets nor skips any.
#pragma once

#include "foundation/time/DateTime.h"
#include "screens/daily/DailyRewardsConfig.h"

class IDailyRewardsManager {
public:
    Event<> OnReady;

    virtual void Initialize(Callback onInitialized) = 0;
    virtual bool IsReady() const = 0;
    /// None while the feature is disabled.
    virtual Ref<DailyRewardsPopup> Popup() const = 0;
    virtual void OpenPopup() = 0;
    /// Claims the next day.
    virtual void GetCurrentDayReward() = 0;

protected:
    ~IDailyRewardsManager() = default;
};

class DailyRewardsManager : public Component, public IDailyRewardsManager {
public:
    struct Day {
        struct SaveData {
            int number = 0;
            /// dd/MM/yyyy
            std::string dateTime;

            void Describe(engine::Fields& fields);
        };

        /// 0 before the first claim.
        int number = 0;
        /// The local midnight before the claim.
        DateTime dateTime;
    };

    static inline Ref<DailyRewardsManager> Instance;

    DailyRewardsConfig config;
    bool IsNotificationDenied = false;

    void Initialize(Callback onInitialized) override;
    bool IsReady() const override { return isReady; }
    Ref<DailyRewardsPopup> Popup() const override { return popup; }
    void OpenPopup() override;
    void GetCurrentDayReward() override;

    /// Whether the date has moved forward since the last claim.
    bool IsOneDayPassed() const;
    bool IsDayClaimed(int day) const { return lastClaimedDay.number >= day; }

    /// When a claim is due, the popup opens as soon as the main menu shows.
    void TryAutoOpenPopup();
    void StopAutoShowPopup() { autoShowPopup.Stop(); }

    void InitializePopup();
    void InitializePopupItems();
    void SelectCurrentDay();
    void UpdateClaimButtonInteractivity();

    void Load();
    void Save() const;

private:
    void OnWake() override { Initialize({}); }
    void OnDestroy() override;

    bool AreAllDaysClaimed() const { return IsDayClaimed(DailyRewardsConfig::DayCount); }
    bool IsClaimDue() const { return !AreAllDaysClaimed() && IsOneDayPassed(); }
    engine::Routine OpenOverMainMenu();

    Ref<DailyRewardsPopup> popup;
    Day lastClaimedDay;
    engine::RoutineHandle autoShowPopup;
    bool isReady = false;
};
