#include <thread>

#include "engine/canvas/Label.h"
#include "engine/render/Sprite.h"
#include "level/sound/SoundManager.h"
#include "platform/Files.h"
#include "platform/Store.h"
#include "platform/VideoPlayer.h"
#include "services/application/TimeControllerMediator.h"
#include "services/crossapp/CrossAppAdsManager.h"
#include "services/crossapp/CrossAppAdsPopup.h"
#include "services/updates/InAppUpdatesService.h"
#include "support/AdsTest.h"
#include "support/Usage.h"

namespace {

using platform::ServerReply;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr auto ListPath = "/crossAppAds/php/handler.php";
constexpr auto IconPath = "/media/bubblebounce-icon.jpg";
constexpr auto VideoPath = "/media/bubblebounce-video.mp4";
constexpr auto SampleApp = "com.tavrono.bubblebounce";

/// A record of the list for an app whose media are the sample app's.
std::string App(const std::string& packageName, const std::string& extra = "") {
    return fmt::format(R"({{"packageName": "{}", "title": "{}", "iconURL": "https://tavrono.example{}",)"
                       R"( "videoURL": "https://tavrono.example{}", "googlePlayURL": "https://example.com/{}"{}}})",
                       packageName, packageName, IconPath, VideoPath, packageName, extra);
}

/// This app's own record, which says how often a house ad replaces an interstitial, and then the others.
std::string List(const std::vector<std::string>& apps, int everyNth = 5) {
    std::string list = fmt::format(
        R"({{"crossAppConfigs": [{{"packageName": "com.tavrono.brimomerge", "showCrossAdEachNthInterstitial": {}}})",
        everyNth);
    for (const auto& app : apps) list += ", " + app;
    return list + "]}";
}

class CrossAppAdsTest : public AdsTest {
protected:
    CrossAppAdsTest() { options.configOverrides["CrossAppAdsConfig"] = R"({"GreedyExplorationChance": 0})"; }

    /// A player at this level who has never seen a cross-app ad, unless `counters` are given.
    void PresetPlayer(int level, const std::string& counters = "null") {
        PresetLevel(level);
        Preset(CrossAppAdsManager::DataKey, counters);
    }

    platform::MakerServer& Server() const { return Game().GetStandIns().server; }
    CrossAppAdsManager& CrossApp() const { return *CrossAppAdsManager::Instance; }
    CrossAppAdsPopup& Popup() const { return *CrossApp().Popup(); }
    const CrossAppAd* Ad() const { return CrossApp().CurrentCrossAppAd().get(); }
    std::string AdName() const { return Ad() ? Ad()->Config().packageName : "none"; }
    const CrossAppAdDataPersistent& CountsOf(const std::string& app) const {
        return CrossApp().DataPersistent().GetData(app);
    }

    /// Starts with this list on the server, and waits until the chosen ad is ready, if there is one.
    void StartWith(const std::string& list, int level = 4, const std::string& counters = "null") {
        PresetPlayer(level, counters);
        Start();
        Server().Serve(ListPath, {.body = list});
        WaitForAd();
    }

    bool WaitForAd(float timeout = 20) {
        return WaitUntil([&] { return CrossApp().IsReady() && Ad() && Ad()->IsReady(); }, timeout);
    }

    /// Lets the wall clock go by as well, for requests that time out.
    bool SlowlyUntil(const std::function<bool()>& condition) {
        for (int frame = 0; frame < 400 && !condition(); ++frame) {
            Wait(0.1f);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return condition();
    }

    /// The event types that the text analytics service got, in order.
    std::vector<std::string> Events() const {
        std::vector<std::string> types;
        constexpr std::string_view key = R"("cross_app_ad_event_type":")";
        for (const auto& line : Game().GetStandIns().textAnalytics.log.Lines()) {
            const auto at = line.find(key);
            if (at == std::string::npos) continue;
            const auto from = at + key.size();
            types.push_back(line.substr(from, line.find('"', from) - from));
        }
        return types;
    }

    void Reveal() {
        Tap("RevealApp");
        Wait(1.5f);
    }

    void CloseAd() {
        Tap("CloseCrossApp");
        Wait(0.5f);
    }
};

}  // namespace

TEST_F(CrossAppAdsTest, TheHouseAdTakesTheFirstOfEveryFiveInterstitials) {
    StartWith(List({App(SampleApp)}));
    ASSERT_EQ(AdName(), SampleApp);

    std::string completed;
    Manager().Interstitial().TryShow([&] { completed += 'a'; });
    EXPECT_TRUE(Popup().IsOpen());
    EXPECT_FALSE(Ads().Card());
    EXPECT_EQ(Manager().GetAdsData().CurrentInterstitialCooldown, Manager().Config().InterstitialCooldown);
    CloseAd();
    EXPECT_EQ(completed, "a");
    ASSERT_TRUE(WaitForAd());

    for (int interstitial = 1; interstitial <= 4; ++interstitial) {
        EndCooldown();
        Manager().Interstitial().TryShow([&] { completed += 'b'; });
        EXPECT_FALSE(Popup().IsOpen()) << interstitial;
        WatchAd();
    }
    EXPECT_EQ(completed, "abbbb");

    EndCooldown();
    Manager().Interstitial().TryShow([&] { completed += 'c'; });
    EXPECT_TRUE(Popup().IsOpen());
    EXPECT_EQ(CrossApp().DataPersistent().CrossAppAdsInterstitialDisplayCount, 2);
}

TEST_F(CrossAppAdsTest, ADueHouseAdShowsWithAdsOffAndDuringTheCooldownButNotWhenNotDue) {
    const struct {
        const char* name;
        int everyNth, shownBefore;
        bool isShown;
    } cases[] = {
        {"every time", 1, 3, true},
        {"every fifth, fifth", 5, 5, true},
        {"every fifth, fourth", 5, 4, false},
        {"never after the first", 0, 1, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Preset("AdsData",
               fmt::format(R"({{"AreAdsEnabled": false, "InterstitialDisplayCount": {}}})", test.shownBefore));
        StartWith(List({App(SampleApp)}, test.everyNth));
        Manager().GetAdsData().CurrentInterstitialCooldown = 30;

        int completions = 0;
        Manager().Interstitial().TryShow([&] { ++completions; });
        EXPECT_EQ(Popup().IsOpen(), test.isShown);
        EXPECT_EQ(completions, test.isShown ? 0 : 1);
        Quit();
    }
}

TEST_F(CrossAppAdsTest, NothingIsShownBeforeLevelFourOrWithoutTheOwnRecord) {
    StartWith(List({App(SampleApp)}), 3);
    Manager().Interstitial().TryShow();
    EXPECT_FALSE(Popup().IsOpen());
    Quit();

    StartWith(R"({"crossAppConfigs": [)" + App(SampleApp) + "]}");
    EXPECT_EQ(AdName(), SampleApp);
    Manager().Interstitial().TryShow();
    EXPECT_FALSE(Popup().IsOpen());
}

TEST_F(CrossAppAdsTest, TheChoiceDropsWhatCannotBePromotedAndPrefersFewRevealsAndManyVisits) {
    options.configOverrides["LocalServices"] = R"({"device": {"installedPackages": ["app.installed"]}})";
    const auto counts = [](const std::string& app, int reveals, int redirects) {
        return fmt::format(R"({{"Id": "{}", "RevealsCount": {}, "RedirectsCount": {}}})", app, reveals, redirects);
    };
    const struct {
        const char* name;
        std::vector<std::string> apps;
        std::vector<std::string> saved;
        std::string chosen;
    } cases[] = {
        {"equal counts: the first", {App("app.a"), App("app.b"), App("app.c")}, {}, "app.a"},
        {"disabled", {App("app.a", R"(, "areCrossAppAdsEnabled": false)"), App("app.b")}, {}, "app.b"},
        {"installed", {App("app.installed"), App("app.b")}, {}, "app.b"},
        {"the game itself", {App("com.tavrono.brimomerge"), App("app.b")}, {}, "app.b"},
        {"6 reveals", {App("app.a")}, {counts("app.a", 6, 0)}, "none"},
        {"5 reveals", {App("app.a")}, {counts("app.a", 5, 0)}, "app.a"},
        {"6 reveals, 1 visit", {App("app.a")}, {counts("app.a", 6, 1)}, "app.a"},
        // 1 × 2/4 × 1/1.25 = 0.4 against 0.5 / 1.35 = 0.37
        {"a visit outweighs the place", {App("app.a"), App("app.b")}, {counts("app.a", 2, 1)}, "app.a"},
        {"reveals without a visit", {App("app.a"), App("app.b")}, {counts("app.a", 1, 0)}, "app.b"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        StartWith(List(test.apps), 4, fmt::format(R"({{"CrossAppsData": [{}]}})", fmt::join(test.saved, ", ")));
        Wait(1);
        EXPECT_EQ(AdName(), test.chosen);
        Quit();
    }
}

TEST_F(CrossAppAdsTest, WithNothingToPromoteItChoosesAgainAMinuteLater) {
    options.configOverrides["LocalServices"] = R"({"device": {"installedPackages": ["com.tavrono.bubblebounce"]}})";
    PresetPlayer(4);
    Start();
    Server().Serve(ListPath, {.body = List({App(SampleApp)})});
    ASSERT_TRUE(WaitUntil([&] { return CrossApp().IsReady(); }));
    Wait(1);
    EXPECT_EQ(AdName(), "none");

    Outcomes().device.installedPackages.clear();
    Time::SetScale(0);
    Wait(55);
    EXPECT_EQ(AdName(), "none");
    EXPECT_TRUE(WaitForAd(10));
}

TEST_F(CrossAppAdsTest, AnExplorationStandsAsTheChoice) {
    options.configOverrides["CrossAppAdsConfig"] = R"({"GreedyExplorationChance": 100})";
    std::set<std::string> chosen;
    for (int run = 0; run < 8 && chosen.size() < 2; ++run) {
        options.seed = run;
        StartWith(List({App("app.a"), App("app.b")}));
        Wait(1);
        chosen.insert(AdName());
        Quit();
    }
    EXPECT_THAT(chosen, ElementsAre("app.a", "app.b"));
}

TEST_F(CrossAppAdsTest, TheListIsAskedForUntilItComesAndABadOneKeepsTheDesignersList) {
    options.configOverrides["CrossAppAdsConfig"] =
        fmt::format(R"({{"crossAppConfigs": {}, "GreedyExplorationChance": 0}})",
                    engine::Value::Parse(List({App("app.designers")})).Find("crossAppConfigs")->ToJson());
    const struct {
        const char* name;
        ServerReply reply;
        std::string chosen;
    } cases[] = {
        {"status 500", {500, "broken"}, SampleApp},
        {"cut off", {.body = List({App(SampleApp)}), .fault = ServerReply::Fault::CutOff}, SampleApp},
        {"stalled", {.fault = ServerReply::Fault::Stall}, SampleApp},
        {"not JSON", {.body = "<html>maintenance</html>"}, "app.designers"},
        {"no list in it", {.body = R"({"crossAppConfigs": 3})"}, "app.designers"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        PresetPlayer(4);
        Start();
        Game().GetStandIns().settings.http = {.timeoutSeconds = 0.5f, .settlesBetweenFrames = false};
        Server().Serve(ListPath, test.reply);
        ASSERT_TRUE(SlowlyUntil([&] { return Server().RequestCount(ListPath) >= 2 || CrossApp().IsReady(); }));
        Server().Serve(ListPath, {.body = List({App(SampleApp)})});
        EXPECT_TRUE(SlowlyUntil([&] { return WaitForAd(0); }));
        EXPECT_EQ(AdName(), test.chosen);
        EXPECT_EQ(log.Take("Failed to parse CrossAppAdsConfig JSON."), test.chosen == SampleApp ? 0 : 1);
        Quit();
    }
}

TEST_F(CrossAppAdsTest, AListNearItsCapHoldsUpNoFrameAndOneThatIsRefusedLeavesTheDesignersList) {
    options.configOverrides["CrossAppAdsConfig"] =
        fmt::format(R"({{"crossAppConfigs": {}, "GreedyExplorationChance": 0}})",
                    engine::Value::Parse(List({App("app.designers")})).Find("crossAppConfigs")->ToJson());
    constexpr std::size_t Filled = 7'500'000;
    std::string manyKeys = List({App(SampleApp)});
    manyKeys.pop_back();
    for (int i = 0; manyKeys.size() < Filled; ++i) manyKeys += fmt::format(R"(, "key{}": {})", i, i);
    manyKeys += "}";
    std::vector<std::string> apps(Filled / 4, "{}");
    apps.front() = App(SampleApp);

    const struct {
        const char* name;
        std::string list;
        std::string chosen;
        int refusals, mostRequests;
    } cases[] = {
        {"many keys", manyKeys, SampleApp, 0, 1},
        {"many apps", List(apps), "app.designers", 1, 4},
        {"too large", List({App(SampleApp)}) + std::string(9 << 20, ' '), "app.designers", 1, 4},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        int refusals = 0;
        const engine::Referable listener;
        engine::Log::OnMessage.Add(listener, [&](const engine::Log::Entry& entry) {
            refusals += entry.message.starts_with("Refused the list of promoted apps");
        });
        PresetPlayer(4);
        Start();
        Outcomes().http.settlesBetweenFrames = false;
        Server().Serve(ListPath, {.body = test.list});
        const double memoryBefore = usage::ResidentMiB();

        // Until the ad is ready, and then a minute more at ten frames a second.
        input.seconds = 0.1f;
        std::chrono::duration<double> slowest{};
        const auto isReady = [&] { return Ad() && Ad()->IsReady(); };
        for (int frame = 0, after = 0; after < 600 && frame < 20'000; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            Step();
            slowest = std::max<std::chrono::duration<double>>(slowest, std::chrono::steady_clock::now() - start);
            if (isReady()) ++after;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_LT(slowest.count(), 0.1);
        EXPECT_TRUE(isReady());
        EXPECT_EQ(AdName(), test.chosen);
        EXPECT_EQ(refusals, test.refusals);
        EXPECT_GE(Server().RequestCount(ListPath), 1);
        EXPECT_LE(Server().RequestCount(ListPath), test.mostRequests);
        EXPECT_LT(usage::ResidentMiB() - memoryBefore, 250);

        // A list that can be used takes over when it comes.
        Server().Serve(ListPath, {.body = List({App(SampleApp)})});
        const auto isTakenOver = [&] { return AdName() == SampleApp && isReady(); };
        for (int frame = 0; frame < 6000 && !isTakenOver(); ++frame) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
        EXPECT_TRUE(isTakenOver());
        input.seconds = 1 / 60.0f;
        Quit();
    }
}

TEST_F(CrossAppAdsTest, TheGameQuitsAtOnceWhileItReadsALongList) {
    std::string list = List({App(SampleApp)});
    list.pop_back();
    for (int i = 0; list.size() < 7'500'000; ++i) list += fmt::format(R"(, "key{}": {})", i, i);
    PresetPlayer(4);
    Start();
    Server().Serve(ListPath, {.body = list + "}"});
    ASSERT_TRUE(WaitUntil([&] { return log.WasLogged("Loaded config successfully."); }));

    const auto start = std::chrono::steady_clock::now();
    Quit();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST_F(CrossAppAdsTest, OfflineOrRefusedTheListWaitsWithoutHoldingUpTheGame) {
    options.configOverrides["LocalServices"] = R"({"device": {"isNetworkReachable": false}})";
    PresetPlayer(4);
    Start();
    Wait(20);
    EXPECT_FALSE(log.WasLogged("Failed to load config."));

    Server().SetRefusing(true);
    Outcomes().device.isNetworkReachable = true;
    Wait(12);
    EXPECT_FALSE(CrossApp().IsReady());
    EXPECT_TRUE(log.WasLogged("Failed to load config. Keep trying."));

    Server().SetRefusing(false);
    EXPECT_TRUE(WaitForAd(10));
    EXPECT_TRUE(log.WasLogged("Loaded config successfully."));
}

TEST_F(CrossAppAdsTest, MediaComeOnceAndAreFoundOnTheNextStart) {
    StartWith(List({App(SampleApp)}));
    EXPECT_EQ(Server().RequestCount(IconPath), 1);
    EXPECT_EQ(Server().RequestCount(VideoPath), 1);
    EXPECT_TRUE(platform::FileExists(*platform::DataFile("bubblebounce-icon.jpg")));
    EXPECT_EQ(Ad()->VideoPath(), platform::DataFile("bubblebounce-video.mp4")->string());
    EXPECT_EQ(Ad()->IconSprite()->Size(), Vector2(512));

    Restart();
    Server().Serve(ListPath, {.body = List({App(SampleApp)})});
    ASSERT_TRUE(WaitForAd());
    EXPECT_EQ(Server().RequestCount(IconPath) + Server().RequestCount(VideoPath), 0);
    EXPECT_TRUE(log.WasLogged("Icon already downloaded: "));
}

TEST_F(CrossAppAdsTest, AMediumThatFailsIsFetchedAgainAfterFiveSecondsOfGameTime) {
    const struct {
        const char* name;
        const char* path;
        ServerReply reply;
        const char* error;
    } cases[] = {
        {"video status 500", VideoPath, {500, "broken"}, "Video download failed: HTTP status 500"},
        {"video cut off",
         VideoPath,
         {.body = std::string(4000, 'v'), .fault = ServerReply::Fault::CutOff},
         "Video download failed: "},
        {"icon cut off",
         IconPath,
         {.body = std::string(4000, 'i'), .fault = ServerReply::Fault::CutOff},
         "Icon download failed: "},
        {"icon not a picture", IconPath, {.body = "<html>"}, "Icon download failed: the file is not a PNG or JPEG"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        PresetPlayer(4);
        Start();
        Server().Serve(ListPath, {.body = List({App(SampleApp)})});
        Server().Serve(test.path, test.reply);
        ASSERT_TRUE(WaitUntil([&] { return Server().RequestCount(test.path) == 1; }));
        Wait(0.5f);
        EXPECT_EQ(log.Take(test.error), 1);
        EXPECT_FALSE(Ad()->IsReady());
        EXPECT_FALSE(platform::FileExists(*platform::DataFile("bubblebounce-icon.jpg")));

        Time::SetScale(0);
        Wait(6);
        EXPECT_EQ(Server().RequestCount(test.path), 1) << "game time stands";
        Time::SetScale(1);
        Server().Restore(test.path);
        EXPECT_TRUE(WaitForAd(6));
        EXPECT_EQ(Server().RequestCount(test.path), 2);
        Quit();
        for (const auto* file : {"bubblebounce-icon.jpg", "bubblebounce-video.mp4"}) {
            platform::RemoveFile(options.dataFolder / file);
        }
    }
}

TEST_F(CrossAppAdsTest, AVideoThatDoesNotPlayLeavesThePopupWorking) {
    PresetPlayer(4);
    ASSERT_TRUE(platform::WriteBytes(options.dataFolder / "bubblebounce-video.mp4", "not a video"));
    Start();
    Server().Serve(ListPath, {.body = List({App(SampleApp)})});
    ASSERT_TRUE(WaitForAd());

    Manager().Interstitial().TryShow();
    Reveal();
    EXPECT_TRUE(Sees(SampleApp));
    EXPECT_FALSE(Popup().videoPlayer->IsPlaying());
    EXPECT_TRUE(log.WasLogged("cannot be played"));
    CloseAd();
    EXPECT_FALSE(Popup().IsOpen());
}

TEST_F(CrossAppAdsTest, ARevealShowsTheAppAndPlaysItsVideoWhileTheGameStandsSilent) {
    StartWith(List({App(SampleApp)}));
    Manager().Interstitial().TryShow();
    Wait(0.3f);
    EXPECT_TRUE(Sees("MYSTERY GAME"));
    EXPECT_FALSE(CanPress("GetApp"));
    EXPECT_TRUE(TimeControllerMediator::IsPaused());

    Reveal();
    EXPECT_TRUE(Sees(SampleApp));
    EXPECT_FALSE(Sees("MYSTERY GAME"));
    EXPECT_FALSE(CanPress("RevealApp"));
    EXPECT_TRUE(Popup().videoPlayer->IsPlaying());
    EXPECT_EQ(Popup().videoPlayer->GetAudioOutput(), platform::VideoPlayer::AudioOutput::Direct);
    EXPECT_FALSE(SoundManager::Instance->IsSoundEnabled());
    EXPECT_EQ(Game().GetStandIns().haptics.played.back(), platform::HapticPreset::Success);

    CloseAd();
    EXPECT_FALSE(TimeControllerMediator::IsPaused());
    EXPECT_TRUE(SoundManager::Instance->IsSoundEnabled());
    EXPECT_FALSE(Popup().videoPlayer->IsPlaying());
    EXPECT_EQ(CountsOf(SampleApp).RevealsCount, 1);
    EXPECT_EQ(CountsOf(SampleApp).SkipsCount, 1);

    // The next opening starts hidden again.
    ASSERT_TRUE(WaitForAd());
    CrossApp().ShowCurrentAdNow();
    Wait(0.3f);
    EXPECT_TRUE(Sees("MYSTERY GAME"));
    EXPECT_TRUE(CanPress("RevealApp"));
}

TEST_F(CrossAppAdsTest, BackOnlineTheNoticeGoesEvenWhenAHouseAdBeneathItHasStoppedTime) {
    StartWith(List({App(SampleApp)}));
    Outcomes().device.isNetworkReachable = false;
    ASSERT_TRUE(WaitUntil([&] { return Sees("NO CONNECTION"); }, 6));
    Manager().Interstitial().TryShow();
    ASSERT_TRUE(TimeControllerMediator::IsPaused());
    EXPECT_FALSE(CanPress("CloseCrossApp"));

    Outcomes().device.isNetworkReachable = true;
    EXPECT_TRUE(WaitUntil([&] { return !Sees("NO CONNECTION") && CanPress("CloseCrossApp"); }, 3)) << DescribeScreen();
    CloseAd();
    EXPECT_FALSE(TimeControllerMediator::IsPaused());
}

TEST_F(CrossAppAdsTest, WithTheGameMutedTheVideoIsMutedAndStoppedTimeStaysStopped) {
    Preset("isSoundEnabled", "false");
    StartWith(List({App(SampleApp)}));
    Time::SetScale(0);
    Manager().Interstitial().TryShow();
    Reveal();
    EXPECT_TRUE(Popup().videoPlayer->IsPlaying());
    EXPECT_EQ(Popup().videoPlayer->GetAudioOutput(), platform::VideoPlayer::AudioOutput::None);

    CloseAd();
    EXPECT_TRUE(TimeControllerMediator::IsPaused());
    EXPECT_FALSE(SoundManager::Instance->IsSoundEnabled());
}

TEST_F(CrossAppAdsTest, EveryStepIsCountedAndReportedOnceAndSavedWhenTheGameLosesFocus) {
    StartWith(List({App(SampleApp)}));
    Manager().Interstitial().TryShow();
    CloseAd();
    ASSERT_TRUE(WaitForAd());

    CrossApp().ShowCurrentAdNow();
    Wait(0.3f);
    const auto reveal = FindButton("RevealApp").value();
    TapAt(reveal);
    TapAt(reveal);
    Wait(1.5f);
    Outcomes().device.isNetworkReachable = false;
    Tap("GetApp");
    Outcomes().device.isNetworkReachable = true;
    Tap("GetApp");
    EXPECT_TRUE(Popup().IsOpen());
    EXPECT_THAT(Game().GetStandIns().browser.opened, ElementsAre("https://example.com/com.tavrono.bubblebounce"));
    const auto close = FindButton("CloseCrossApp").value();
    TapAt(close);
    TapAt(close);
    Wait(0.5f);

    EXPECT_THAT(Events(), ElementsAre("ShowHidden", "SkipHidden", "ShowHidden", "Reveal", "Click", "SkipRevealed"));
    EXPECT_THAT(Game().GetStandIns().textAnalytics.log.Lines().back(),
                AllOf(HasSubstr(R"("cross_app_ad_app_name":"com.tavrono.bubblebounce")"),
                      HasSubstr(R"("cross_app_ad_redirects":"1","cross_app_ad_skips":"2")")));

    const auto savedCount = [] {
        return platform::Saves()
            .Get<CrossAppAdsDataPersistent>(CrossAppAdsManager::DataKey)
            .CrossAppAdsInterstitialDisplayCount;
    };
    EXPECT_EQ(savedCount(), 0);
    Game().SetFocused(false);
    const auto saved = platform::Saves().Get<CrossAppAdsDataPersistent>(CrossAppAdsManager::DataKey);
    EXPECT_EQ(saved.CrossAppAdsInterstitialDisplayCount, 2);
    ASSERT_EQ(saved.CrossAppsData.size(), 1u);
    EXPECT_EQ(saved.CrossAppsData[0].RevealsCount, 1);
    EXPECT_EQ(saved.CrossAppsData[0].SkipsCount, 2);
    EXPECT_EQ(saved.CrossAppsData[0].RedirectsCount, 1);
}

TEST_F(CrossAppAdsTest, WithoutACurrentAdTheButtonsAndTheDebugShowDoNothing) {
    StartWith(List({App(SampleApp)}));
    CrossApp().ClearCurrentAd();
    CrossApp().ShowCurrentAdNow();
    Step(2);
    EXPECT_FALSE(Popup().IsOpen());

    CrossApp().ShowPopupWithCurrentAd();
    Tap("RevealApp");
    Wait(1.5f);
    EXPECT_FALSE(Popup().IsRevealed());
    CloseAd();
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(CrossApp().DataPersistent().CrossAppAdsInterstitialDisplayCount, 0);
}

TEST_F(CrossAppAdsTest, TheCountersAreSavedBeforeAnUpdateInstalls) {
    options.configOverrides["LocalServices"] = R"({"appStore": {"isUpdateAvailable": true, "downloadSeconds": 30}})";
    StartWith(List({App(SampleApp)}));
    Manager().Interstitial().TryShow();
    CloseAd();
    ASSERT_TRUE(WaitUntil(
        [] { return Monetization::Scripts::InAppUpdates::InAppUpdatesService::Instance->IsUpdateReady(); }, 40));

    // Without a quit, as when the store ends the process.
    Start();
    const auto saved = platform::Saves().Get<CrossAppAdsDataPersistent>(CrossAppAdsManager::DataKey);
    EXPECT_EQ(saved.CrossAppAdsInterstitialDisplayCount, 1);
}

TEST(CrossAppAdConfigTest, MediaFilesAreNamedAfterTheLastPartOfThePackageName) {
    const std::pair<const char*, const char*> cases[] = {
        {"com.example.MyGame", "mygame"},
        {"MyGame", "mygame"},
        {"com.example.ÄÖÜGame", "äöügame"},
        {"com.example.ΟΔΥΣΣΕΥΣ", "οδυσσευς"},
        {"com.example.İstanbul", "i̇stanbul"},
        {"com.example.ＡＢＣ", "ａｂｃ"},
        {"com.example.", ""},
        {"", ""},
        {"com.evil/x", ""},
        {"com.a\\b", ""},
    };
    for (const auto& [packageName, name] : cases) {
        const CrossAppAdConfig config{.packageName = packageName};
        EXPECT_EQ(config.IconFileName(), *name ? std::string(name) + "-icon.jpg" : "") << packageName;
        EXPECT_EQ(config.VideoFileName(), *name ? std::string(name) + "-video.mp4" : "") << packageName;
    }
}
