#include "level/GameManager.h"
#include "merge/MergeSystem.h"
#include "merge/pocket/Pocket.h"
#include "platform/Files.h"
#include "platform/Store.h"
#include "platform/local/StandIns.h"
#include "screens/daily/DailyRewardsManager.h"
#include "screens/daily/DailyRewardsPopup.h"
#include "screens/daily/DailyRewardsPopupItem.h"
#include "screens/notifications/NotificationsManager.h"
#include "services/application/CurrencyControllerMediator.h"
#include "support/GameTest.h"
#include "support/Usage.h"

namespace {

using namespace std::chrono;

constexpr double Day = 24 * 3600;
constexpr auto FifthOfMarch = sys_days(2025y / March / 5);

class DailyRewardsTest : public GameTest {
protected:
    // Ten in the morning at offset zero leaves room on both sides of midnight, and a saved day of
    // null means that nothing has been claimed, so day 1 is offered.
    DailyRewardsTest() {
        options.startTime = FifthOfMarch + 10h;
        options.utcOffset = 0s;
        PresetLevel(3);
        Preset("DailyRewards.day", "null");
    }

    platform::StandIns& Local() const { return Game().GetStandIns(); }
    static DailyRewardsPopup& Popup() { return *DailyRewardsManager::Instance->Popup(); }
    static std::uint64_t Balance(CurrencyId id) { return CurrencyControllerMediator::GetBalance().AmountOf(id); }

    /// 0 when no tile is outlined.
    static int SelectedDay() {
        for (int day = 1; day <= 7; ++day) {
            if (Popup().GetItem(day).outline->IsActiveInScene()) return day;
        }
        return 0;
    }

    // The game's own question comes before the system's, and the first wait lets the system's
    // dialog open before it is answered.
    void ClaimAndAnswerTheSystem(bool isAllowed) {
        Tap("ClaimDaily");
        Tap("AllowReminders");
        Wait(0.5f);
        Local().dialogs.Answer(isAllowed);
        Wait(0.5f);
    }

    // The ASSERT also guards the index below, since an empty list has no element 0.
    void ExpectOneReminderAt(sys_seconds time) const {
        ASSERT_EQ(Local().notifications.Scheduled().size(), 1u);
        EXPECT_EQ(Local().notifications.Scheduled()[0].dueSecond, time.time_since_epoch().count());
    }
};

TEST_F(DailyRewardsTest, SevenVisitsPayEachDayOnceHoweverFarApart) {
    Preset("Notifications.Status", "2");
    Start();
    const auto gold = Balance(CurrencyId::Bills);
    for (int day = 1; day <= 7; ++day) {
        EXPECT_EQ(SelectedDay(), day);
        Tap("ClaimDaily");
        Tap("ClaimDaily");
        EXPECT_TRUE(Sees("Come back tomorrow!"));
        // The gaps grow from one day to seven, yet the next day in turn is offered each time: a
        // missed date neither skips a day nor sends the player back to the first.
        Restart(day * Day);
    }
    EXPECT_FALSE(Popup().IsOpen());
    EXPECT_EQ(Balance(CurrencyId::Bills), gold + 2100);
    EXPECT_EQ(Balance(CurrencyId::Gems), 20u);
    std::vector<int> drinks;
    for (const auto& drink : GameManager::Instance->MergeSystem().GetPocket().ItemsQueue())
        drinks.push_back(drink.level);
    EXPECT_THAT(drinks, testing::ElementsAre(3, 3, 5, 5, 7, 7));
    EXPECT_TRUE(Local().notifications.Scheduled().empty());

    Tap("Play");
    Tap("Daily");
    Wait(0.3f);
    EXPECT_TRUE(Sees("Come back tomorrow!"));
    EXPECT_FALSE(CanClick("ClaimDaily"));
}

TEST_F(DailyRewardsTest, AClaimBeforeTheFirstRunTutorialHasEndedKeepsWhatItPaid) {
    // Nothing else is saved yet, so a quit or a crash alike keeps only what the claim saved itself.
    Preset("isTutorialCompleted", "false");
    Preset("Notifications.Status", "2");
    Start();
    const auto gold = Balance(CurrencyId::Bills);
    Tap("ClaimDaily");
    Wait(0.5f);
    Start();
    // The 100 is what day 1 pays. The closed popup shows that the day was saved along with the
    // gold, so it cannot be claimed twice.
    EXPECT_EQ(Balance(CurrencyId::Bills), gold + 100);
    EXPECT_FALSE(Popup().IsOpen());
}

TEST_F(DailyRewardsTest, OnlyALaterLocalDateMakesTheNextDayDue) {
    options.utcOffset = 3h;
    // With three hours added it is 23:58 on the fifth for the player.
    options.startTime = FifthOfMarch + 20h + 58min;
    Start();
    Tap("ClaimDaily");
    EXPECT_EQ(platform::Saves().Get<DailyRewardsManager::Day::SaveData>("DailyRewards.day").dateTime, "05/03/2025");

    Restart();
    EXPECT_FALSE(Popup().IsOpen());
    Restart(-Day);
    EXPECT_FALSE(Popup().IsOpen());
    // The clock was set back a day, so this leads to 00:01 on the sixth for the player, while in
    // UTC it is still 21:01 on the fifth. The next day being due here shows that the local date
    // decides.
    Restart(Day + 180);
    EXPECT_EQ(SelectedDay(), 2);
}

TEST_F(DailyRewardsTest, AChangeOfTimeZoneIsSeenAtOnceByTheRewardsAndTheReminder) {
    Preset("Notifications.Status", "1");
    options.startTime = FifthOfMarch + 23h;
    Start();
    Tap("ClaimDaily");
    Wait(0.6f);
    ExpectOneReminderAt(FifthOfMarch + days(1) + 20h);
    const auto& rewards = *DailyRewardsManager::Instance;
    EXPECT_FALSE(rewards.IsOneDayPassed());

    // Two hours east it is already one in the morning of the next day, and the evening comes two hours sooner.
    Game().Clock().SetUtcOffset(2h);
    EXPECT_TRUE(rewards.IsOneDayPassed());
    const engine::Heard delivered(Local().notifications.OnDelivered);
    // The reminder stays at 20:00 local time, which is 18:00 UTC at the new offset. One minute
    // before that nothing may be delivered; two minutes later it must have been.
    Game().Clock().Set(FifthOfMarch + days(1) + 17h + 59min);
    Step(2);
    EXPECT_EQ(delivered.Count(), 0);
    Game().Clock().Advance(duration_cast<platform::Ticks>(2min));
    Step(2);
    EXPECT_EQ(delivered.Count(), 1);
}

TEST_F(DailyRewardsTest, ThousandsOfRemindersDueTogetherHoldNoFrameLongAndTheLatestIsShown) {
    // Each with an identifier of its own, so that none replaces another, all due a moment after the start.
    const auto due = duration_cast<seconds>(options.startTime.time_since_epoch() + 2s).count();
    std::string json = R"({"isAllowed": true, "scheduled": [)";
    for (int i = 0; i < 20'000; ++i) {
        json += fmt::format(R"({}{{"id": {}, "title": "Reminder {}", "text": "", "dueSecond": {}}})", i ? "," : "", i,
                            i, due);
    }
    // The file has to be in place before Start, which reads the scheduled reminders from it.
    ASSERT_TRUE(platform::WriteBytes(options.dataFolder / "notifications.json", json + "]}"));
    Start();

    double longestFrame = 0;
    // Taken after Start, so loading the long list does not count towards the longest frame.
    double lastFrame = usage::ThreadMilliseconds();
    afterFrame = [&] {
        longestFrame = std::max(longestFrame, usage::ThreadMilliseconds() - lastFrame);
        lastFrame = usage::ThreadMilliseconds();
    };
    const engine::Heard delivered(Local().notifications.OnDelivered);
    Wait(2);
    EXPECT_EQ(delivered.Count(), 20'000);
    EXPECT_LT(longestFrame, usage::FrameBudgetMilliseconds);
    EXPECT_TRUE(Local().notifications.Scheduled().empty());
    EXPECT_TRUE(Sees("Reminder 19999")) << DescribeScreen();
}

TEST_F(DailyRewardsTest, ADamagedSaveStillStarts) {
    // An impossible or unreadable date counts as past, so day 3 follows day 2. A negative number
    // starts over at day 1 despite carrying today's date. The largest int is past the seventh day
    // and offers nothing, where adding one to it would overflow.
    const std::pair<const char*, int> cases[] = {{R"({"number": 2, "dateTime": "31/02/2025"})", 3},
                                                 {R"({"number": 2, "dateTime": "soon"})", 3},
                                                 {R"({"number": -4, "dateTime": "05/03/2025"})", 1},
                                                 {R"({"number": 2147483647, "dateTime": "01/03/2025"})", 0}};
    for (const auto& [json, offeredDay] : cases) {
        Preset("DailyRewards.day", json);
        Start();
        EXPECT_EQ(SelectedDay(), offeredDay) << json;
        Quit();
    }
}

TEST_F(DailyRewardsTest, SettingsWithoutAllSevenDaysAreRefused) {
    options.configOverrides["DailyRewardsConfig"] = R"({"DailyRewards": [{"DayNumber": 1}]})";
    EXPECT_THROW(Start(), engine::ConfigError);
}

TEST_F(DailyRewardsTest, EachClaimReplacesTheReminderOnceItIsAllowed) {
    Start();
    ClaimAndAnswerTheSystem(true);
    ExpectOneReminderAt(FifthOfMarch + days(1) + 20h);

    Restart(Day);
    Tap("ClaimDaily");
    Wait(0.6f);
    // The first reminder, due at 20:00 on the sixth, is still ahead when this claim is made at ten
    // that morning, so a second entry would remain if the claim did not replace it.
    ExpectOneReminderAt(FifthOfMarch + days(2) + 20h);

    Tap("CloseDaily");
    Tap("Settings");
    Wait(0.6f);
    EXPECT_FALSE(Sees("NOTIFICATIONS"));
}

TEST_F(DailyRewardsTest, AReminderWithoutARecordOrTextsIsNotScheduled) {
    const char* records[] = {
        R"([])",
        R"([{"Id": "DailyReward", "titles": [], "descriptions": ["Come back!"]}])",
        R"([{"Id": "DailyReward", "titles": ["A gift is waiting!"], "descriptions": []}])",
    };
    for (const auto* configs : records) {
        SCOPED_TRACE(configs);
        // The claim of the previous pass was saved, and without this the popup would have nothing
        // to offer.
        Preset("DailyRewards.day", "null");
        Preset("Notifications.Status", "1");
        options.configOverrides["NotificationsConfig"] = fmt::format(R"({{"Configs": {}}})", configs);
        Start();
        Tap("ClaimDaily");
        Wait(0.6f);
        EXPECT_TRUE(Local().notifications.Scheduled().empty());
        Quit();
    }
}

TEST_F(DailyRewardsTest, AfterADenialTheSwitchLeadsToTheDeviceSettings) {
    Start();
    ClaimAndAnswerTheSystem(false);
    // The denial must have been saved, because after this restart the switch leads to the device
    // settings rather than to another question.
    Restart();
    Tap("Settings");
    Tap("Reminders");
    Tap("AllowReminders");
    Wait(0.5f);
    EXPECT_TRUE(Sees("DEVICE SETTINGS")) << DescribeScreen();
    EXPECT_EQ(NotificationsManager::Instance->CurrentNotificationStatus(), NotificationStatus::Denied);
    EXPECT_TRUE(Local().notifications.Scheduled().empty());
}

TEST_F(DailyRewardsTest, DisabledNotificationsAskNothingAndKeepTheSavedAnswer) {
    Preset("Notifications.Status", "1");
    options.configOverrides["NotificationsConfig"] = R"({"AreNotificationsEnabled": false})";
    Start();
    Tap("ClaimDaily");
    Wait(0.6f);
    // A question laid over the popup would cover its close button.
    EXPECT_TRUE(CanPress("CloseDaily"));
    EXPECT_TRUE(Local().notifications.Scheduled().empty());

    options.configOverrides.erase("NotificationsConfig");
    Restart();
    // The granted status set at the top has outlived a run with notifications off, and counts
    // again once the override is gone.
    EXPECT_TRUE(NotificationsManager::Instance->IsNotificationGranted());
}

}  // namespace
