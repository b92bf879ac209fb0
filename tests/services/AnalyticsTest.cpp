#include "platform/local/StandIns.h"
#include "services/analytics/AnalyticsMediator.h"
#include "services/application/TimeControllerMediator.h"
#include "services/crossapp/CrossAppAdsManager.h"
#include "support/AdsTest.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Builds on the ads fixture because the test of the clock needs interstitials and house ads to
// stop game time.
class AnalyticsTest : public AdsTest {
protected:
    platform::StandIns& Local() const { return Game().GetStandIns(); }

    /// The shipped settings, with other extra data for the first event.
    void SetProgressionData(const std::string& blocks) {
        auto file = engine::Value::Parse(engine::ReadFile(options.configFolder / "AnalyticsConfig.json"));
        // This is a copy of the list, so the changed records have to be put back into the file
        // below before it is turned into JSON.
        auto records = std::get<engine::Value::List>(file.Find("configs")->data);
        records.front().Set("AdditionalData", engine::Value::Parse(blocks));
        file.Set("configs", {records});
        options.configOverrides["AnalyticsConfig"] = file.ToJson();
    }
};

TEST_F(AnalyticsTest, EachServiceGetsALevelsStartInItsOwnForm) {
    Preset("GoldAmount", "3400");
    Preset("GemsAmount", "120");
    PresetLevel(7);
    Start();
    Tap("Play");

    // The part that the typed and the text service share. The time has to begin with "0.", so the
    // level must start within the first second of the game.
    const auto common = AllOf(HasSubstr(R"("name":"level_progression")"), HasSubstr(R"("level_type":"Regular")"),
                              HasSubstr(R"("level_progression_type":"Start")"), HasSubstr(R"("current_level":"7")"),
                              HasSubstr(R"("currency_bills":"3400","currency_gems":"120")"),
                              HasSubstr(R"("time_from_game_start":"0.)"));
    // The level number is what tells the two apart: a bare 7 for the typed service, a quoted "7"
    // for the text service.
    EXPECT_THAT(Local().typedAnalytics.log.Lines().back(), AllOf(common, HasSubstr(R"("level_number":7)")));
    EXPECT_THAT(Local().textAnalytics.log.Lines().back(), AllOf(common, HasSubstr(R"("level_number":"7")")));
    // The third service gets a status and two steps instead of named parameters: status 1 for a
    // start, and 0 for the skip sent below.
    EXPECT_THAT(Local().progressionAnalytics.log.Lines().back(),
                HasSubstr(R"("status":1,"first":"7","second":"Regular")"));

    using enum AnalyticsConfig::EventProgressionType;
    AnalyticsMediator::Instance->SendProgressionEvent(Skip, AnalyticsConfig::EventLevelType::Boss);
    EXPECT_THAT(Local().progressionAnalytics.log.Lines().back(),
                HasSubstr(R"("status":0,"first":"7","second":"Boss")"));
}

TEST_F(AnalyticsTest, OtherEventsBecomeOneDesignEventPerParameterInOrder) {
    Start();
    AnalyticsMediator::Instance->SendFreeBrimo();
    // ElementsAre allows no further lines, so the one event must become exactly three, one each
    // for the level, the bills and the gems, after the initialization.
    EXPECT_THAT(Local().progressionAnalytics.log.Lines(),
                ElementsAre(HasSubstr("initialize"), HasSubstr("free_brimo:current_level:1"),
                            HasSubstr("free_brimo:currency_bills:50"), HasSubstr("free_brimo:currency_gems:0")));
}

TEST_F(AnalyticsTest, AProviderThatIsNotReadyDropsTheEventWhileTheOthersSendIt) {
    // The hanging start keeps the typed service from getting ready, and the iPhone adds a request
    // for tracking in front of the third service's initialization.
    options.configOverrides["LocalServices"] = R"({"analytics": {"startHangs": true}, "device": {"system": "IPhone"}})";
    Start();
    EXPECT_FALSE(AnalyticsMediator::Instance->IsReady());

    AnalyticsMediator::Instance->SendRowOpened();
    EXPECT_EQ(log.Take("Analytics event not sent: RowOpened."), 1);
    EXPECT_THAT(Local().textAnalytics.log.Lines().back(), HasSubstr("row_opened"));
    EXPECT_THAT(Local().progressionAnalytics.log.Lines(),
                ElementsAre(HasSubstr("requestTracking"), HasSubstr("initialize"), HasSubstr("row_opened")));

    // The event is raised twice, yet consent may be sent only once. The row_opened that was
    // dropped earlier must not turn up late either.
    Local().typedAnalytics.OnInitialized.Raise();
    Local().typedAnalytics.OnInitialized.Raise();
    EXPECT_TRUE(AnalyticsMediator::Instance->IsReady());
    EXPECT_THAT(Local().typedAnalytics.log.Lines(), ElementsAre(HasSubstr("initialize"), HasSubstr("consent")));
}

TEST_F(AnalyticsTest, SettingsThatWouldFailASendAreRefusedAtStart) {
    // The message has to name the offending setting, so that whoever edits the settings can find
    // it.
    const auto isRefusedFor = [](const char* text) {
        return testing::ThrowsMessage<engine::ConfigError>(HasSubstr(text));
    };
    const auto start = [&] { Start(); };

    SetProgressionData(R"([{"Category": "ABTest"}])");
    EXPECT_THAT(start, isRefusedFor("ABTest"));
    SetProgressionData(R"([{"Category": "Currency", "CurrencyIds": ["Gems", "Experience"]}])");
    EXPECT_THAT(start, isRefusedFor("Experience"));
    // This replaces the settings as a whole: a single record is left, and the first one found
    // missing is named.
    options.configOverrides["AnalyticsConfig"] = R"({"configs": [{"Id": "LevelProgression", "Name": "level"}]})";
    EXPECT_THAT(start, isRefusedFor("no record for CrossAppAdEvent"));
}

TEST_F(AnalyticsTest, TheTimeFromTheStartGoesOnWhileGameTimeStandsStill) {
    const auto isHouseAdReady = [] {
        const auto& crossApp = *CrossAppAdsManager::Instance;
        // The order of the checks matters: the current ad may be null until one has been chosen.
        return crossApp.IsReady() && crossApp.CurrentCrossAppAd() && crossApp.CurrentCrossAppAd()->IsReady();
    };
    // Each row pairs a way to stop game time with the way to set it going again.
    const struct {
        const char* name;
        std::function<void()> stopTime, goOn;
    } cases[] = {
        // Before the house ad is ready, so that the interstitial is one of the ad service's.
        {"an interstitial",
         [&] {
             EndCooldown();
             Manager().Interstitial().TryShow({});
             // A failed ASSERT in here leaves only this lambda, not the test, which then goes on
             // with the row.
             ASSERT_TRUE(WaitUntil([&] { return Ads().Card().has_value(); }, 3)) << DescribeScreen();
         },
         [&] {
             Ads().CloseCard();
             Step(4);
         }},
        {"a house ad",
         [&] {
             ASSERT_TRUE(WaitForOutside(isHouseAdReady));
             Manager().Interstitial().TryShow({});
             ASSERT_TRUE(TimeControllerMediator::IsPaused());
         },
         [&] {
             Tap("CloseCrossApp");
             Wait(0.5f);
         }},
        {"the game paused", [&] { Game().SetPaused(true); }, [&] { Game().SetPaused(false); }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        PresetLevel(4);
        // A player who has seen no ad yet, to whom the maker's apps are still new.
        Preset("AdsData", "null");
        Preset(CrossAppAdsManager::DataKey, "null");
        Start();
        test.stopTime();
        const double gameTime = Time::Now();
        Wait(30);
        // Compared exactly: after 30 s of waiting, game time must not have moved at all.
        EXPECT_EQ(Time::Now(), gameTime) << "game time went on";
        test.goOn();

        Tap("Play");
        const auto lines = Local().textAnalytics.log.Lines();
        // Searched from the end, so that the newest start of a level is found.
        const auto start = std::ranges::find_if(lines.rbegin(), lines.rend(), [](const std::string& line) {
            return line.find(R"("level_progression_type":"Start")") != std::string::npos;
        });
        ASSERT_NE(start, lines.rend());
        const std::string& line = *start;
        constexpr std::string_view key = R"("time_from_game_start":")";
        const auto at = line.find(key);
        ASSERT_NE(at, std::string::npos) << line;
        // The conversion stops at the closing quote, so the rest of the line does no harm.
        const double seconds = std::stod(line.substr(at + key.size()));
        EXPECT_NEAR(seconds, Time::UnscaledNow(), 0.1);
        // Time stood for 30 s, so the time sent must be ahead of game time by about that much; one
        // second is left as a margin.
        EXPECT_GT(seconds, Time::Now() + 29);
        Quit();
    }
}
