/*
 * Tests the local substitutes for ads, notifications, sharing and analytics. Calls such as Ads()
 * or Notifications() start something as the game would, the Local() side plays the player or the
 * system by closing a card or answering a dialog, and Update carries the outcome to the callbacks.
 * Restart builds the services anew, which shows what the files in the fixture's folder carry from
 * one run to the next.
 */
#include "engine/render/Sprite.h"
#include "platform/Files.h"
#include "support/PlatformTest.h"
#include "support/Usage.h"

namespace {

using namespace platform;
using namespace std::chrono_literals;
using testing::ElementsAre;

class StandInsTest : public PlatformTest {
protected:
    // Subscribes before it loads, so that no event is missed, and appends every event to `heard`,
    // which makes their order part of the comparison. The caller gets the ad back and owns it.
    std::unique_ptr<FullScreenAd> Load(std::unique_ptr<FullScreenAd> ad) {
        ad->OnLoadFailed.Add(*ad, [this] { heard += "load failed;"; });
        ad->OnDisplayFailed.Add(*ad, [this] { heard += "display failed;"; });
        ad->OnRewarded.Add(*ad, [this] { heard += "rewarded;"; });
        ad->OnClosed.Add(*ad, [this] { heard += "closed;"; });
        Ads().Start("key", "user");
        ad->Load();
        Update();
        return ad;
    }

    void Answer(bool isAccepted) {
        ASSERT_TRUE(Local().dialogs.Current());
        Local().dialogs.Answer(isAccepted);
        Update();
    }

    std::string heard;
};

TEST_F(StandInsTest, ARewardedVideoEndsAsTheSettingsAndThePlayerHaveIt) {
    // The frame counts lie on either side of the moment that earns the reward: 185 frames reach
    // it, 175 do not. An ad that could not load fails again when it is shown, and the capped
    // placement is the very "Shop" that Show names below.
    const std::tuple<AdSettings, int, const char*> cases[] = {
        {{}, 185, "rewarded;closed;"},
        {{}, 175, "closed;"},
        {{.closesBeforeReward = true}, 185, "closed;rewarded;"},
        {{.hasFill = false}, 185, "load failed;display failed;"},
        {{.startFails = true}, 185, "load failed;display failed;"},
        {{.displayFails = true}, 185, "display failed;"},
        {{.cappedPlacements = {"Shop"}}, 185, "display failed;"},
    };
    for (const auto& [settings, framesWatched, events] : cases) {
        Restart();
        // Must come before Load, which starts the ads and loads one under these settings.
        Local().settings.ads = settings;
        const auto ad = Load(Ads().CreateRewarded("unit"));
        ad->Show("Shop");
        EXPECT_FALSE(ad->IsReady());
        Update(framesWatched);
        Local().ads.CloseCard();
        Update(2);
        // The exchange empties `heard`, so each case starts without the events of the last.
        EXPECT_EQ(std::exchange(heard, {}), events);
    }
}

TEST_F(StandInsTest, AnInterstitialCannotBeLeftEarlyAndOutlivesItsAdObject) {
    auto ad = Load(Ads().CreateInterstitial("unit"));
    ad->Show();
    Local().ads.CloseCard();
    // The attempt to close has no effect; an interstitial's card stays until it has been watched.
    EXPECT_TRUE(Local().ads.Card());

    // The card outlives the object, but with the ad gone its handlers must stay silent, so even
    // "closed;" is not heard.
    ad.reset();
    Local().ads.WatchCardToEnd();
    Update();
    EXPECT_FALSE(Local().ads.Card());
    EXPECT_EQ(heard, "");
}

TEST_F(StandInsTest, AReminderSurvivesARestartAndShowsOnceAtItsLocalTime) {
    options.utcOffset = 2h;
    Restart();
    const auto request = Notifications().RequestPermission();
    Answer(true);
    EXPECT_EQ(request.Result(), Permission::Granted);
    Notifications().Schedule({1, "old", ""}, Clock().LocalNow() + 1h);
    // Without this, "old" would be due after one hour and turn up in the first round below, where
    // nothing may come.
    Notifications().Cancel(1);
    Notifications().Schedule({1, "new", ""}, Clock().LocalNow() + 5h);

    // The hours add up over the rounds: 4 fall short of the 5 planned, 4 + 1 reach them, and an
    // hour later the reminder has already been shown.
    for (const auto& [away, expected] : {std::pair{4h, ""}, {1h, "new"}, {1h, ""}}) {
        options.startTime += away;
        Restart();
        // Subscribed again in each round, because Restart has replaced the services.
        Local().notifications.OnDelivered.Add(root, [&](const Notification& due) { heard += due.title; });
        Update(3);
        EXPECT_EQ(std::exchange(heard, {}), expected);
    }
}

TEST_F(StandInsTest, OverdueRemindersComeAtOnceAndTheFileIsWrittenOnlyWhenItChanges) {
    // 20,000 overdue reminders for 100 identifiers, and 100,000 keys that no reader knows.
    std::string json = R"({"isAllowed":true,"scheduled":[)";
    // Each identifier i % 100 comes 200 times and its last entry wins: i = 19900 for identifier 0,
    // i = 19999 for 99. That leaves the hundred titles expected below.
    for (int i = 0; i < 20'000; ++i) {
        json += fmt::format(R"({}{{"id":{},"title":"t{}","text":"","dueSecond":{}}})", i ? "," : "", i % 100, i, i);
    }
    json += "]";
    for (int i = 0; i < 100'000; ++i) json += fmt::format(R"(,"junk{}":0)", i);
    ASSERT_TRUE(WriteBytes(folder.Path() / "notifications.json", json + "}"));

    // Processor time of this thread, so that a busy machine does not fail the test.
    const double start = usage::ThreadMilliseconds();
    Restart();
    EXPECT_LT(usage::ThreadMilliseconds() - start, 2000) << "reading the file, in processor time";

    std::vector<std::string> heard;
    Local().notifications.OnDelivered.Add(root, [&](const Notification& due) { heard.push_back(due.title); });
    const double written = usage::WrittenMiB();
    Update(100);
    // Measured over all hundred frames, so a file written in every frame would add up here.
    EXPECT_LT(usage::WrittenMiB() - written, 0.1);
    ASSERT_EQ(heard.size(), 100u);
    EXPECT_EQ(heard.front(), "t19900");
    EXPECT_EQ(heard.back(), "t19999");
    EXPECT_TRUE(Local().notifications.Scheduled().empty());

    // Two changes in a frame that undo each other leave the file as it is.
    const auto lastWrite = std::filesystem::last_write_time(folder.Path() / "notifications.json");
    Notifications().Schedule({1, "a", ""}, Clock().LocalNow() + 1h);
    Notifications().Cancel(1);
    Update();
    EXPECT_EQ(std::filesystem::last_write_time(folder.Path() / "notifications.json"), lastWrite);
    Restart();
    EXPECT_TRUE(Local().notifications.Scheduled().empty());
}

// One bad reminder dropped them all, and a file of a million took six seconds and 880 MiB to read.
TEST_F(StandInsTest, ABadReminderCostsOnlyItselfAndAFileFarLongerThanTheGameWritesIsSetAsideUnread) {
    const auto file = folder.Path() / "notifications.json";
    // "b" has a word for its time and the bare true is no reminder, so both are left out, and "b"
    // does not replace "a" despite the shared identifier. 9e12 is a whole number and is taken;
    // 1e400 is too large for any double and becomes the largest second that fits.
    ASSERT_TRUE(WriteBytes(file, R"({"isAllowed": true, "scheduled": [{"id": 1, "title": "a", "dueSecond": 9e12},
        {"id": 1, "title": "b", "dueSecond": "soon"}, true, {"id": 2, "title": "c", "dueSecond": 1e400}]})"));
    Restart();
    std::vector<std::string> titles;
    for (const auto& reminder : Local().notifications.Scheduled()) titles.push_back(reminder.title);
    ASSERT_THAT(titles, ElementsAre("a", "c"));
    EXPECT_EQ(Local().notifications.Scheduled().back().dueSecond, std::numeric_limits<std::int64_t>::max())
        << "as in the saves";
    for (const auto* where : {R"(: "scheduled[1].dueSecond")", R"(: "scheduled[2]")"}) {
        EXPECT_TRUE(
            log.WasLogged(fmt::format("A reminder in {} cannot be read and is left out{}", file.string(), where)))
            << where;
    }
    // No dialog is answered here: the permission comes from "isAllowed" in the same file.
    const auto request = Notifications().RequestPermission();
    Update();
    EXPECT_EQ(request.Result(), Permission::Granted) << "the rest of the file is kept";

    {
        const std::string reminder = R"({"id":1,"title":"Your reward is waiting","text":"","dueSecond":1},)";
        std::string json = R"({"isAllowed":true,"scheduled":[)";
        json.reserve(LargestRecordBytes + 2 * reminder.size());
        while (json.size() <= LargestRecordBytes) json += reminder;
        // The last comma becomes the closing bracket, so the text is valid JSON and only its
        // length can be the reason to refuse it.
        json.back() = ']';
        ASSERT_TRUE(WriteBytes(file, json + "}"));
    }
    // The block above has released the long text by now, so the peak shows what the restart itself
    // holds.
    usage::ResetPeak();
    const double before = usage::PeakMiB();
    Restart();
    EXPECT_LT(usage::PeakMiB() - before, 16) << "reading it whole held hundreds of MiB";
    EXPECT_TRUE(Local().notifications.Scheduled().empty());
    EXPECT_TRUE(log.WasLogged(fmt::format("{} cannot be read, so no reminder is planned: it is ", file.string())));
}

TEST_F(StandInsTest, SharingWritesThePictureAndCopiesTheTextOnlyWhenAccepted) {
    const auto image = engine::Sprite::FromTexture(engine::Texture({3, 2}));
    std::vector<ShareResult> results;
    // Refusal comes first, because an accepted share would leave a picture and a clipboard text
    // behind that spoil the check for none.
    for (const bool isAccepted : {false, true}) {
        ShareSheet().Open({image, "Image.png", "subject", "text", "link"},
                          [&](ShareResult result, const std::string&) { results.push_back(result); });
        Answer(isAccepted);
        EXPECT_EQ(FileExists(*DataFile("Image.png")), isAccepted);
        // The clipboard gets the text and the link, joined by a space, without the subject.
        EXPECT_EQ(Clipboard().Text(), isAccepted ? "text link" : "");
    }
    EXPECT_THAT(results, ElementsAre(ShareResult::NotShared, ShareResult::Shared));
}

TEST_F(StandInsTest, AnalyticsLogsStayBoundedAndKeepTheLatestCall) {
    const auto analytics = folder.Path() / "analytics";
    // In the second round a folder with contents sits where the old log would go, so the full log
    // cannot be moved there. Its size must stay bounded even so.
    for (const bool canReplace : {true, false}) {
        SCOPED_TRACE(canReplace ? "the old log replaced" : "the old log in the way");
        std::filesystem::remove_all(analytics);
        // A folder that is not empty cannot be replaced by a file.
        if (!canReplace) std::filesystem::create_directories(analytics / "typed.jsonl.old" / "kept");
        Restart();
        Local().settings.analytics.maxLogBytes = 500;
        // A line takes about 70 bytes, so some seven fit into the 500 and the log fills up many
        // times over.
        for (int i = 0; i < 200; ++i) TypedAnalytics().Record({"tap", {{"count", i}, {"text", std::string("a\n")}}});
        // The text of 600 characters is over the limit by itself, so this call is not kept, and
        // the last line stays that of count 199.
        TypedAnalytics().Record({"long", {{"text", std::string(600, 'a')}}});

        EXPECT_EQ(Local().typedAnalytics.log.Lines().back(),
                  R"({"call":"event","name":"tap","parameters":{"count":199,"text":"a\n"}})");
        EXPECT_LE(std::filesystem::file_size(analytics / "typed.jsonl"), 500u);
        if (canReplace) {
            EXPECT_LE(std::filesystem::file_size(analytics / "typed.jsonl.old"), 500u);
        }
    }
}

}  // namespace
