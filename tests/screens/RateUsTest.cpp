#include "level/LevelController.h"
#include "platform/local/StandIns.h"
#include "screens/rateus/RateUsManager.h"
#include "screens/rateus/RateUsPopup.h"
#include "support/GameTest.h"

namespace {

class RateUsTest : public GameTest {
protected:
    RateUsTest() { Preset("RateUs.IsRated", "false"); }

    platform::StandIns& Local() const { return Game().GetStandIns(); }
    static bool IsAsking() { return RateUsManager::Instance->Popup()->IsOpen(); }

    /// In a new run of the game.
    void CompleteLevel(int level) {
        // Quits first, so that the presets are not overwritten by the old run's save and the next
        // start reads them.
        if (IsRunning()) Quit();
        Preset("isTutorialCompleted", "true");
        Preset("IsBoxesMergeTutorialCompleted", "true");
        Preset("CurrentLevel", std::to_string(level));
        Start();
        Tap("Play");
        Wait(0.5f);
        LevelController::Instance->CompleteLevel();
        Wait(1);
    }

    void Rate(const std::string& star) {
        Tap(star);
        Tap("SendRating");
        Wait(1.2f);
    }
};

TEST_F(RateUsTest, AsksFromLevelTwoAndTenLevelsAfterADismissal) {
    // The cases build on each other: the dismissal at level 2 moves the next prompt to 2 + 10 =
    // 12, so 11 stays quiet.
    for (const auto& [level, asks] : {std::pair{1, false}, {2, true}, {11, false}, {12, true}}) {
        CompleteLevel(level);
        ASSERT_EQ(IsAsking(), asks) << level;
        if (asks) Tap("CloseRateUs");
    }
}

TEST_F(RateUsTest, APoorRatingSkipsTheStoreAndEndsThePrompt) {
    CompleteLevel(2);
    EXPECT_FALSE(CanClick("SendRating"));
    // A failing review would open the store page, so an empty browser shows that no review was
    // requested.
    Local().settings.appStore.reviewRequestFails = true;
    // The later star replaces this one; five stars would have led to the store.
    Tap("Star5");
    Rate("Star3");
    EXPECT_FALSE(IsAsking());
    EXPECT_THAT(Local().browser.opened, testing::IsEmpty());

    CompleteLevel(13);
    EXPECT_FALSE(IsAsking());
}

TEST_F(RateUsTest, AGoodRatingOpensTheStorePageOnlyWhenTheReviewFails) {
    for (const auto& [requestFails, launchFails] : {std::pair{false, false}, {true, false}, {false, true}}) {
        // The pass before has sent a rating, which ends the prompt until this is reset.
        Preset("RateUs.IsRated", "false");
        CompleteLevel(2);
        Local().settings.appStore.reviewRequestFails = requestFails;
        Local().settings.appStore.reviewLaunchFails = launchFails;
        Rate("Star4");
        const bool fails = requestFails || launchFails;
        EXPECT_EQ(Local().browser.opened.size(), fails ? 1u : 0u);
        // A review that works puts up a dialog, known here by its Decline button.
        EXPECT_EQ(CanPress("Decline"), !fails) << DescribeScreen();
        Quit();
    }
}

TEST_F(RateUsTest, DisabledItTurnsReadyWithoutAPopup) {
    options.configOverrides["RateUsConfig"] = R"({"IsRateUsEnabled": false})";
    CompleteLevel(2);
    EXPECT_TRUE(RateUsManager::Instance->IsReady());
    EXPECT_FALSE(RateUsManager::Instance->Popup());
}

}  // namespace
