#include "platform/local/StandIns.h"
#include "services/analytics/AnalyticsMediator.h"
#include "support/GameTest.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class AnalyticsTest : public GameTest {
protected:
    platform::StandIns& Local() const { return Game().GetStandIns(); }

    /// The shipped settings, with other extra data for the first event.
    void SetProgressionData(const std::string& blocks) {
        auto file = engine::Value::Parse(engine::ReadFile(options.configFolder / "AnalyticsConfig.json"));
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

    const auto common = AllOf(HasSubstr(R"("name":"level_progression")"), HasSubstr(R"("level_type":"Regular")"),
                              HasSubstr(R"("level_progression_type":"Start")"), HasSubstr(R"("current_level":"7")"),
                              HasSubstr(R"("currency_bills":"3400","currency_gems":"120")"),
                              HasSubstr(R"("time_from_game_start":"0.)"));
    EXPECT_THAT(Local().typedAnalytics.log.Lines().back(), AllOf(common, HasSubstr(R"("level_number":7)")));
    EXPECT_THAT(Local().textAnalytics.log.Lines().back(), AllOf(common, HasSubstr(R"("level_number":"7")")));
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
    EXPECT_THAT(Local().progressionAnalytics.log.Lines(),
                ElementsAre(HasSubstr("initialize"), HasSubstr("free_brimo:current_level:1"),
                            HasSubstr("free_brimo:currency_bills:50"), HasSubstr("free_brimo:currency_gems:0")));
}

TEST_F(AnalyticsTest, AProviderThatIsNotReadyDropsTheEventWhileTheOthersSendIt) {
    options.configOverrides["LocalServices"] = R"({"analytics": {"startHangs": true}, "device": {"system": "IPhone"}})";
    Start();
    EXPECT_FALSE(AnalyticsMediator::Instance->IsReady());

    AnalyticsMediator::Instance->SendRowOpened();
    EXPECT_EQ(log.Take("Analytics event not sent: RowOpened."), 1);
    EXPECT_THAT(Local().textAnalytics.log.Lines().back(), HasSubstr("row_opened"));
    EXPECT_THAT(Local().progressionAnalytics.log.Lines(),
                ElementsAre(HasSubstr("requestTracking"), HasSubstr("initialize"), HasSubstr("row_opened")));

    Local().typedAnalytics.OnInitialized.Raise();
    Local().typedAnalytics.OnInitialized.Raise();
    EXPECT_TRUE(AnalyticsMediator::Instance->IsReady());
    EXPECT_THAT(Local().typedAnalytics.log.Lines(), ElementsAre(HasSubstr("initialize"), HasSubstr("consent")));
}

TEST_F(AnalyticsTest, SettingsThatWouldFailASendAreRefusedAtStart) {
    const auto isRefusedFor = [](const char* text) {
        return testing::ThrowsMessage<engine::ConfigError>(HasSubstr(text));
    };
    const auto start = [&] { Start(); };

    SetProgressionData(R"([{"Category": "ABTest"}])");
    EXPECT_THAT(start, isRefusedFor("ABTest"));
    SetProgressionData(R"([{"Category": "Currency", "CurrencyIds": ["Gems", "Experience"]}])");
    EXPECT_THAT(start, isRefusedFor("Experience"));
    options.configOverrides["AnalyticsConfig"] = R"({"configs": [{"Id": "LevelProgression", "Name": "level"}]})";
    EXPECT_THAT(start, isRefusedFor("no record for CrossAppAdEvent"));
}
