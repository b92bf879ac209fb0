#include "support/AdsTest.h"

#include "level/input/PlayerController.h"
#include "platform/Store.h"
#include "services/ads/AdBreakCover.h"
#include "ui/windows/UI.h"

namespace {

// The lower edge of the interface's content, which the banner pushes up: 0 without a banner, 100
// with one.
float BannerPlace() {
    return UI::Instance->Content().OffsetMin().y;
}

bool IsMergeInputOn() {
    return PlayerController::Instance->IsEnabled();
}

}  // namespace

TEST_F(AdsTest, AnOldInstallWithoutAdsIsMigratedAndCanHaveThemBack) {
    Preset("aisae", "false");
    Start();
    // The old key must be gone and its "false" carried over into the new record, or the player
    // would see ads again after the migration.
    EXPECT_FALSE(platform::Saves().Has("aisae"));
    EXPECT_FALSE(platform::Saves().Get<AdsData>("AdsData").AreAdsEnabled);
    EXPECT_FALSE(Ads().IsBannerShown());
    EXPECT_EQ(BannerPlace(), 0);
    // Rewarded ads stay on offer with the other ads switched off.
    EXPECT_TRUE(Manager().Rewarded().IsAdReady());

    Manager().EnableAds();
    Step(2);
    EXPECT_TRUE(Ads().IsBannerShown());
    EXPECT_EQ(BannerPlace(), 100);
}

TEST_F(AdsTest, AFailedStartShowsNothingAndKeepsTheSavedRecord) {
    options.configOverrides["LocalServices"] = R"({"ads": {"startFails": true}})";
    Preset("AdsData", R"({"AreAdsEnabled": false, "InterstitialDisplayCount": 7})");
    StartAtLevel(6);
    EXPECT_EQ(log.Take("Initialization error: "), 1);

    // The started event is raised by hand after the failed start: the manager then counts as
    // ready, yet neither a rewarded ad nor a banner may appear.
    platform::Ads().OnStarted.Raise();
    Game().SetFocused(false);
    Step(2);
    EXPECT_TRUE(Manager().IsReady());
    EXPECT_FALSE(Manager().Rewarded().IsAdReady() || Ads().IsBannerShown());
    // The 7 from the preset must outlive the failed start and the loss of focus; a record written
    // afresh would hold 0.
    EXPECT_EQ(platform::Saves().Get<AdsData>("AdsData").InterstitialDisplayCount, 7);
}

TEST_F(AdsTest, AnInterstitialNeedsTheLevelTheCooldownAndAnAd) {
    // The rows after the first change one condition of the due case each, so a failing row names
    // the condition that broke: level 3 instead of 4, or half a second of cooldown left.
    const struct {
        const char* name;
        int level;
        float cooldown;
        bool areAdsEnabled, hasFill, isShown;
    } cases[] = {
        {"due", 4, 0, true, true, true},
        {"level too low", 3, 0, true, true, false},
        {"cooling down", 4, 0.5f, true, true, false},
        {"ads off", 4, 0, false, true, false},
        {"no fill", 4, 0, true, false, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        options.configOverrides["LocalServices"] = fmt::format(R"({{"ads": {{"hasFill": {}}}}})", test.hasFill);
        Preset("AdsData", fmt::format(R"({{"AreAdsEnabled": {}}})", test.areAdsEnabled));
        StartAtLevel(test.level);
        Manager().GetAdsData().CurrentInterstitialCooldown = test.cooldown;

        int completions = 0;
        Manager().Interstitial().TryShow([&] { ++completions; });
        // A refused request completes within the call itself, while a shown ad holds its callback
        // back until it has been watched.
        EXPECT_EQ(completions, test.isShown ? 0 : 1);
        if (test.isShown) WatchAd();
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(Manager().GetAdsData().InterstitialDisplayCount, test.isShown ? 1 : 0);
        Quit();
    }
}

TEST_F(AdsTest, ATapOnTheAdvertisedThingIsAClickThatLeavesTheAdUp) {
    StartAtLevel(4);
    EndCooldown();
    Manager().Interstitial().TryShow({});
    // The card comes up only some time after the request, hence the wait. It is an ASSERT because
    // the next line dereferences the card.
    ASSERT_TRUE(WaitUntil([&] { return Ads().Card().has_value(); }, 3)) << DescribeScreen();
    const engine::Heard clicks(Ads().Card()->ad->OnClicked);

    Tap("AdPicture");
    Step(2);
    EXPECT_EQ(clicks.Count(), 1);
    EXPECT_TRUE(Ads().Card().has_value());
}

TEST_F(AdsTest, RequestsDuringTheCoverShareOneAdAndEachCompletesOnce) {
    StartAtLevel(6);
    EndCooldown();
    std::string completed;
    Manager().Interstitial().TryShow([&] { completed += 'a'; });
    Manager().Interstitial().TryShow([&] { completed += 'b'; });
    // After 1.5 s neither of the first two requests may have completed, and a third one joins
    // them.
    Wait(1.5f);
    EXPECT_EQ(completed, "");
    Manager().Interstitial().TryShow([&] { completed += 'c'; });

    WatchAd();
    Wait(2);
    // The order of the callbacks is left open, but a letter that is missing or doubled fails, and
    // so does a second card.
    EXPECT_THAT(completed, testing::UnorderedElementsAre('a', 'b', 'c'));
    EXPECT_EQ(Ads().told.cardCount, 1);
}

TEST_F(AdsTest, TheCoverGivesMergeInputBackAsItWasLastAskedFor) {
    StartAtLevel(6);
    Tap("Play");
    auto& cover = *AdBreakCover::Instance;
    int actions = 0;

    cover.Open([&] { ++actions; });
    EXPECT_FALSE(IsMergeInputOn());
    Tap("Continue");
    // Input is back after the tap although Close has not been called yet.
    EXPECT_TRUE(IsMergeInputOn());
    // The game switches input off while the cover is still open. Closing must keep this latest
    // wish and not bring back the state from before the opening.
    PlayerController::Instance->Disable();
    cover.Close();
    Wait(1.5f);
    EXPECT_FALSE(IsMergeInputOn());
    EXPECT_EQ(actions, 1);

    // With game time at a standstill the cover must still run its action, and the Enable asked for
    // meanwhile must hold afterwards.
    Time::SetScale(0);
    cover.Open([&] { ++actions; });
    PlayerController::Instance->Enable();
    Wait(1.1f);
    EXPECT_TRUE(IsMergeInputOn());
    EXPECT_EQ(actions, 2);
}

TEST_F(AdsTest, AnIdlePlayerGetsAnInterstitialAndATouchPutsItOff) {
    input.seconds = 0.1f;
    StartAtLevel(6);
    EndCooldown();
    Wait(43);
    TapAt({5, 900});
    // 43 s before the touch and 44 s after it make 87 s without an ad, but another 2.5 s bring
    // one. So the count began again at the touch.
    Wait(44);
    EXPECT_FALSE(AdBreakCover::Instance->IsOpen() || Ads().Card());
    Wait(2.5f);
    EXPECT_TRUE(Ads().Card());
}

TEST_F(AdsTest, TestModeWithoutAServiceActsAsAFailedDisplay) {
    options.configOverrides["AdsConfig"] = R"({"CurrentMode": "Test"})";
    options.configOverrides["LocalServices"] = R"({"ads": {"startHangs": true}})";
    StartAtLevel(1);
    EXPECT_TRUE(Ads().told.isTestSuiteLaunched);

    int completions = 0;
    Manager().Interstitial().TryShow([&] { ++completions; });
    Wait(1.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(log.WasLogged("LevelPlayInterstitial: Display failed: "));

    const engine::Heard unavailable(Manager().Rewarded().OnRewardedAdUnavailable);
    // The reward callback fails the test if it is called: without a service the request may only
    // raise the unavailable event.
    Manager().Rewarded().Show(RewardedVideoId::GridUnlock, [](const auto&) { ADD_FAILURE(); });
    EXPECT_TRUE(unavailable);
}

TEST_F(AdsTest, TheGameIsHeldWhileOfflineUnlessAdsAreOff) {
    StartAtLevel(2);
    Tap("Play");
    const auto isHeld = [&] { return Sees("NO CONNECTION") && !IsMergeInputOn() && !CanPress("Start"); };
    // The opposite of each of the three signs, not merely the negation of isHeld, so a game that
    // is only half released fits neither.
    const auto isFree = [&] { return !Sees("NO CONNECTION") && IsMergeInputOn() && CanPress("Start"); };
    Wait(6);
    EXPECT_TRUE(isFree());

    Outcomes().device.isNetworkReachable = false;
    EXPECT_TRUE(WaitUntil(isHeld, 5.5f));
    Outcomes().device.isNetworkReachable = true;
    EXPECT_TRUE(WaitUntil(isFree, 2.2f));

    // The device still reports a network, but a probe that fails counts as offline too. Switching
    // ads off must end the hold while the probe goes on failing.
    Game().GetStandIns().server.Serve("/probe", {.status = 500});
    EXPECT_TRUE(WaitUntil(isHeld, 5.5f));
    Manager().DisableAds();
    Wait(6);
    EXPECT_TRUE(isFree());
}
