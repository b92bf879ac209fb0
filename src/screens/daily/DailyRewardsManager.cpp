/*
 * Loads the last claim, builds the popup from it and decides when the next day may be claimed.
 * What the popup shows follows from lastClaimedDay: its number sets the covers and the outline,
 * and its date decides whether the claim button works. A click on that button comes back through
 * OnClaimClick to GetCurrentDayReward, which advances the day, pays it through its tile and saves
 * it. Load has to run before the popup is set up.
 */
#include "screens/daily/DailyRewardsManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/Store.h"
#include "screens/HUD.h"
#include "screens/MainMenu.h"
#include "screens/daily/DailyRewardsPopup.h"
#include "screens/daily/DailyRewardsPopupItem.h"
#include "screens/notifications/NotificationPopup.h"
#include "screens/notifications/NotificationsManager.h"
#include "ui/buttons/HyperCasualButton.h"
#include "ui/windows/UI.h"

namespace {

constexpr auto DayKey = "DailyRewards.day";
constexpr auto IsNotificationDeniedKey = "DailyRewards.IsNotificationDenied";
constexpr float AutoOpenDelay = 0.2f;
constexpr float ReminderDelay = 0.25f;
/// Between two midnights, half a day is as good as a whole one.
constexpr std::chrono::hours MinTimeBetweenClaims{12};

// An ISO date of 2024-03-09 becomes 09/03/2024; ParseDate puts the parts back in ISO order.
std::string FormatDate(const DateTime& date) {
    const auto iso = date.ToString();
    return fmt::format("{}/{}/{}", iso.substr(8, 2), iso.substr(5, 2), iso.substr(0, 4));
}

/// The minimum date for anything but what FormatDate writes.
DateTime ParseDate(const std::string& text) {
    if (text.size() != 10 || text[2] != '/' || text[5] != '/') return {};
    try {
        return DateTime::Parse(
            fmt::format("{}-{}-{}T00:00:00.0000000", text.substr(6), text.substr(3, 2), text.substr(0, 2)));
    } catch (const engine::DataError&) {
        return {};
    }
}

void ScheduleReminder() {
    NotificationsManager::Instance->ScheduleNotification(NotificationId::DailyReward);
}

void ScheduleOrOfferReminder() {
    const auto& notifications = *NotificationsManager::Instance;
    // Any status but Undecided goes straight to scheduling. Otherwise the permission popup gets
    // ScheduleReminder as its callback, and without a popup nothing is scheduled.
    if (notifications.CurrentNotificationStatus() != NotificationStatus::Undecided) {
        ScheduleReminder();
    } else if (const auto permissionPopup = notifications.Popup()) {
        permissionPopup->Show(ScheduleReminder);
    }
}

}  // namespace

void DailyRewardsManager::Day::SaveData::Describe(engine::Fields& fields) {
    fields("number", number);
    fields("dateTime", dateTime);
}

void DailyRewardsManager::Initialize(Callback onInitialized) {
    Instance = *this;
    if (config.AreDailyRewardsEnabled) {
        Load();
        popup = config.PopupPrefab.Instantiate(UI::Instance->Content());
        if (config.OpenPopupButtonPrefab) config.OpenPopupButtonPrefab.Instantiate(HUD::Instance->Object());
        InitializePopup();
        InitializePopupItems();
        TryAutoOpenPopup();
    }
    // Set with the feature disabled too, so that code waiting for readiness can go on; popup stays
    // empty then.
    isReady = true;
    if (onInitialized) onInitialized();
    OnReady.Raise();
}

void DailyRewardsManager::OnDestroy() {
    if (popup) popup->OnClaimClick.Remove(*this, &DailyRewardsManager::GetCurrentDayReward);
}

void DailyRewardsManager::InitializePopup() {
    popup->OnClaimClick.Add(*this, &DailyRewardsManager::GetCurrentDayReward);
    popup->SetLastClaimedDay(lastClaimedDay.number);
    SelectCurrentDay();
}

void DailyRewardsManager::InitializePopupItems() {
    for (const auto& day : config.DailyRewards) popup->GetItem(day.DayNumber).Initialize(day);
}

void DailyRewardsManager::SelectCurrentDay() {
    // With day 3 claimed today the outline stays on 3, and from tomorrow it belongs on 4. Before
    // the first claim it is on 1.
    if (!AreAllDaysClaimed()) popup->SetCurrentDay(std::max(1, lastClaimedDay.number + (IsOneDayPassed() ? 1 : 0)));
    UpdateClaimButtonInteractivity();
}

void DailyRewardsManager::UpdateClaimButtonInteractivity() {
    IsClaimDue() ? popup->ActivateClaimButton() : popup->DeactivateClaimButton();
}

bool DailyRewardsManager::IsOneDayPassed() const {
    // A claim on the same date gives 0 hours. The next date gives about 24, still far above 12
    // where a clock change shortens the day. A clock set back gives a negative span and no claim.
    return DateTime::Now().Date() - lastClaimedDay.dateTime >= MinTimeBetweenClaims;
}

void DailyRewardsManager::OpenPopup() {
    if (popup) popup->Show();
}

void DailyRewardsManager::TryAutoOpenPopup() {
    if (!IsClaimDue()) return;

    StopAutoShowPopup();
    autoShowPopup = StartRoutine(OpenOverMainMenu());
}

engine::Routine DailyRewardsManager::OpenOverMainMenu() {
    while (!MainMenu::Instance->IsOpen()) co_await engine::NextFrame();
    co_await engine::Seconds(AutoOpenDelay);
    OpenPopup();
}

void DailyRewardsManager::GetCurrentDayReward() {
    if (!popup || AreAllDaysClaimed()) return;

    lastClaimedDay = {lastClaimedDay.number + 1, DateTime::Now().Date()};
    auto& item = popup->GetItem(lastClaimedDay.number);
    item.GetReward();
    item.SetClaimed();
    Save();
    UpdateClaimButtonInteractivity();

    // A later claim replaces a reminder that is still waiting, and Unscaled keeps the delay
    // independent of the game's time scale.
    tween::Kill(InstanceId());
    tween::Delay(*this, ReminderDelay, ScheduleOrOfferReminder).SetId(InstanceId()).Unscaled();
}

void DailyRewardsManager::Load() {
    const auto saved = platform::Saves().Get<Day::SaveData>(DayKey);
    // The number picks tiles, so a saved 9 becomes 7. With 0, or a date that cannot be read, the
    // date is the minimum and the next claim, if one is left, is due at once.
    const int number = std::clamp(saved.number, 0, DailyRewardsConfig::DayCount);
    lastClaimedDay = {number, number == 0 ? DateTime() : ParseDate(saved.dateTime)};
}

void DailyRewardsManager::Save() const {
    platform::Saves().Set(DayKey, Day::SaveData{lastClaimedDay.number, FormatDate(lastClaimedDay.dateTime)});
    platform::Saves().Set(IsNotificationDeniedKey, IsNotificationDenied);
}
