/*
 * Runs the whole game on local platform services and checks how it meets the outside: quitting, a
 * full-screen ad, system dialogs, bad settings and a second copy. A Witness component in the scene
 * writes down the lifecycle calls in the order they arrive. The tests of a refused start build a
 * Game directly from the fixture's options and look at the exception's text.
 */
#include "platform/Store.h"
#include "platform/desktop/FolderLock.h"
#include "platform/local/StandIns.h"
#include "support/GameTest.h"

namespace {

class Witness : public Component {
public:
    // Empties the record too, so each call returns just what was heard since the one before.
    std::string Take() { return std::exchange(heard, {}); }

private:
    void OnFocusChanged(bool hasFocus) override { heard += hasFocus ? "focus;" : "no focus;"; }
    void OnPauseChanged(bool isPaused) override { heard += isPaused ? "pause;" : "resume;"; }
    // Goes through the store because the component does not outlive the game; a later start can
    // read it.
    void OnQuit() override { platform::Saves().Set("heard", heard + "quit;"); }

    std::string heard;
};

class GameRunTest : public GameTest {
protected:
    Witness& AddWitness() { return Game().GetScene().Root().AddChild("Witness").Add<Witness>(); }

    // The message of the exception that stopped the start, or an empty string if the game started;
    // that game is destroyed again on return.
    std::string StartFailure() {
        try {
            const app::Game game(options);
            return "";
        } catch (const std::exception& error) {
            return error.what();
        }
    }
};

TEST_F(GameRunTest, AskingToQuitDeliversFocusLossPauseAndQuitAndCommits) {
    Start();
    AddWitness();
    platform::Device().Quit();
    Step();
    EXPECT_TRUE(Game().HasQuit());

    // The new start has to find the value in the store, which shows that quitting committed it.
    Restart();
    EXPECT_EQ(platform::Saves().Get<std::string>("heard"), "no focus;pause;quit;");
}

TEST_F(GameRunTest, AFullScreenAdPausesTheGameUntilThePlayerLeavesIt) {
    Start();
    auto& witness = AddWitness();
    const auto ad = platform::Ads().CreateRewarded("unit");
    const engine::Heard reward(ad->OnRewarded);
    ad->Load();
    Step();
    ad->Show();
    // Read after Show with no step between, so the equality below means that not one frame of game
    // time has passed.
    const double gameTime = Time::Now();

    Wait(1);
    EXPECT_EQ(witness.Take(), "no focus;pause;");
    EXPECT_EQ(Time::Now(), gameTime);
    // The clock stands still although the scale is untouched, so the pause does not work through
    // the scale.
    EXPECT_EQ(Time::Scale(), 1);
    // Only the ad's own: the way out, and the advertised thing.
    ASSERT_EQ(Buttons().size(), 2u) << DescribeScreen();
    EXPECT_TRUE(CanPress("CloseAd") && CanPress("AdPicture"));

    Tap("CollectReward");
    Step(2);
    EXPECT_EQ(reward.Count(), 1);
    // The reverse of the order in which they were lost.
    EXPECT_EQ(witness.Take(), "resume;focus;");
    EXPECT_GT(Time::Now(), gameTime);
}

TEST_F(GameRunTest, SystemDialogsAreAnsweredInTurn) {
    Start();
    // Both are requested before either is answered, so the second has to wait behind the first.
    const auto permission = platform::Notifications().RequestPermission();
    const auto review = platform::AppStore().LaunchReview({});

    Tap("DENY");
    Step(2);
    EXPECT_EQ(permission.Result(), platform::Permission::Denied);
    EXPECT_FALSE(review.IsDone());
    Tap("POST");
    Step(2);
    EXPECT_TRUE(review.IsDone());
    EXPECT_FALSE(CanPress("Accept"));
}

TEST_F(GameRunTest, ABadSettingStopsTheStartBeforeAnythingIsSaved) {
    // Starts from an empty folder, so that anything found in it later was written by a failed
    // start.
    std::filesystem::remove_all(options.dataFolder);
    std::filesystem::create_directory(options.dataFolder);
    // The file, its override and the key that the message must name: the second case looks for
    // system, not for Toaster.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"LocalServices", R"({"ads": {"hasFil": true}})", "hasFil"},
        {"LocalServices", R"({"device": {"system": "Toaster"}})", "system"},
        {"CurrencyController", R"({"levelReward": "much"})", "levelReward"},
    };
    for (const auto& [file, json, key] : cases) {
        options.configOverrides = {{file, json}};
        EXPECT_THAT(StartFailure(), testing::AllOf(testing::HasSubstr(file), testing::HasSubstr(key)));
        EXPECT_TRUE(std::filesystem::is_empty(options.dataFolder));
    }
}

TEST_F(GameRunTest, ASecondCopyIsTurnedAwayUntilTheFirstHasGone) {
    {
        // Holds the folder as a running copy would. The end of the block releases it, and the same
        // start must then succeed.
        const platform::FolderLock first(options.dataFolder);
        EXPECT_THAT(StartFailure(), testing::HasSubstr("Another copy"));
    }
    EXPECT_EQ(StartFailure(), "");
}

}  // namespace
