#include "content/kit/Kit.h"
#include "level/CurrencyController.h"
#include "level/GameManager.h"
#include "merge/MergeSystem.h"
#include "merge/grid/CellsGroupLevelLimit.h"
#include "merge/grid/Grid.h"
#include "platform/Store.h"
#include "screens/HUD.h"
#include "support/AdsTest.h"
#include "ui/buttons/HyperCasualButtonMultiRewardedVideo.h"
#include "ui/buttons/PopupBuyWithVideo.h"
#include "ui/windows/UI.h"

using State = HyperCasualButtonVideo::State;

class VideoButtonsTest : public AdsTest {
protected:
    /// Over the main menu.
    template <class T = HyperCasualButtonRewardedVideo>
    T& AddButton(const std::string& name, float y, const std::function<void(T&)>& setUp = {}) {
        // The holder stays hidden until setUp has run, so the button wakes with its fields already
        // set, such as the id that names its saved count.
        auto& holder = kit::Hidden(kit::Group(UI::Instance->Content(), "Holder"));
        auto& button = kit::VideoButton<T>(holder, name, {0, y}, {300, 100});
        // The name is captured by copy because the action runs long after this call has returned.
        button.SetActionWhenVideoIsWatched([this, name] { paid += name; });
        if (setUp) setUp(button);
        holder.SetActive(true);
        return button;
    }

    std::string paid;
};

TEST_F(VideoButtonsTest, OnlyTheTappedButtonPaysWhicheverOfRewardAndCloseComesFirst) {
    StartAtLevel(1);
    auto& endless = AddButton("A", 0);
    auto& single = AddButton("B", 200);
    single.isInfinite = false;

    for (const bool closesBeforeReward : {false, true}) {
        Outcomes().ads.closesBeforeReward = closesBeforeReward;
        // Cleared in each round, so the check below can see that watching a rewarded video sets
        // the interstitial cooldown again.
        EndCooldown();
        Tap("A");
        WatchAd();
        EXPECT_EQ(endless.CurrentState(), State::Active);
        EXPECT_GT(Manager().GetAdsData().CurrentInterstitialCooldown, 59);
    }
    Tap("B");
    // B's video closes and its reward never arrives, so nothing is added. The button must still be
    // free for the next tap, which pays a single B.
    CloseVideoAndHoldReward();
    EXPECT_EQ(paid, "AA");

    Tap("B");
    WatchAd();
    Wait(1);
    EXPECT_EQ(paid, "AAB");
    EXPECT_EQ(single.CurrentState(), State::Watched);
    EXPECT_FALSE(CanClick("B"));
}

TEST_F(VideoButtonsTest, WithoutAVideoTheButtonPaysNothing) {
    StartAtLevel(1);
    auto& button = AddButton("A", 0);

    Outcomes().ads.displayFails = true;
    Tap("A");
    Step(4);
    EXPECT_EQ(button.CurrentState(), State::Active) << "a failed display loads the next video";

    // A capped placement must not cause another load, unlike the failed display above: the button
    // stays in Loading and the count of loads does not move.
    Outcomes().ads.cappedPlacements = {"DefaultRewardedVideo"};
    const int loads = Ads().told.loadCount;
    Tap("A");
    Step(4);
    EXPECT_EQ(button.CurrentState(), State::Loading);
    EXPECT_EQ(Ads().told.loadCount, loads);
    EXPECT_EQ(paid, "");
}

TEST_F(VideoButtonsTest, ARewardForADestroyedButtonIsDropped) {
    StartAtLevel(1);
    auto& button = AddButton("A", 0);
    Tap("A");
    // Destroyed between the tap and the reward, so the reward arrives when its button is gone.
    button.Object().Destroy();
    Step();
    WatchAd();
    EXPECT_EQ(paid, "");
}

TEST_F(VideoButtonsTest, SeveralVideosGoOnFromTheSavedCountAndPayOnce) {
    using Multi = HyperCasualButtonMultiRewardedVideo;
    // The number in the key is the id set below. With one video already counted, the label starts
    // at 1/3 and two more videos reach the end.
    Preset("ButtonMultiRewardedVideo9.WatchedVideos", "1");
    StartAtLevel(1);
    auto& button = AddButton<Multi>("A", 0, [&](Multi& multi) {
        multi.id = 9;
        multi.progressBar = kit::Bar(multi, {}, {200, 30});
        multi.videosAmountText = multi.text;
        multi.SetActionWhenFinalVideoIsWatched([&] { paid += "final"; });
    });

    Tap("1/3");
    WatchAd();
    // AddButton also set the action for a single video, yet nothing is paid before the last one.
    EXPECT_EQ(paid, "");
    Tap("2/3");
    WatchAd();
    EXPECT_EQ(paid, "final");
    EXPECT_EQ(button.CurrentState(), State::Watched);
    EXPECT_EQ(platform::Saves().Get("ButtonMultiRewardedVideo9.WatchedVideos", 0), 3);
}

TEST_F(VideoButtonsTest, ARowOpenedByItsLastVideoIsSavedWithTheCountOfVideos) {
    Preset("ButtonMultiRewardedVideo2.WatchedVideos", "2");
    StartAtLevel(50);
    const auto& row = *GameManager::Instance->MergeSystem().GetGrid().GetCellsGroup(CellsGroupLevelLimit::GroupId);
    ASSERT_TRUE(row.IsLocked());
    Tap("Play");
    Tap("OpenRow");
    WatchAd();
    ASSERT_FALSE(row.IsLocked());
    // Started again without quitting, as after a crash: only what the frame of the last video committed is there.
    Start();
    EXPECT_EQ(platform::Saves().Get("ButtonMultiRewardedVideo2.WatchedVideos", 0), 3);
    // Looked up again because the row found above belongs to the game before the restart.
    EXPECT_FALSE(
        GameManager::Instance->MergeSystem().GetGrid().GetCellsGroup(CellsGroupLevelLimit::GroupId)->IsLocked());
}

TEST_F(VideoButtonsTest, CellsOpenedByAVideoAreSavedAtOnce) {
    StartAtLevel(3);
    Tap("Play");
    Tap("OpenCells");
    WatchAd();
    ASSERT_FALSE(GameManager::Instance->MergeSystem().GetGrid().GetCellsGroup(0)->IsLocked());
    // Started again without quitting, as after a crash.
    Start();
    EXPECT_FALSE(GameManager::Instance->MergeSystem().GetGrid().GetCellsGroup(0)->IsLocked());
}

TEST_F(VideoButtonsTest, FromLevelThreeADrinkThatThePlayerCannotAffordIsOfferedForAVideo) {
    const auto spendAll = [&](int level) {
        StartAtLevel(level);
        Tap("Play");
        CurrencyController::Instance->Gold().Set(0);
        Wait(0.5f);
    };
    spendAll(2);
    EXPECT_TRUE(Get<PopupBuyWithVideo>().IsHidden());
    // Ends the game at level 2, where no offer came up, so that the same steps can be repeated at
    // level 3.
    Quit();

    spendAll(3);
    auto& popup = Get<PopupBuyWithVideo>();
    ASSERT_FALSE(popup.IsHidden());
    Tap(popup.closeButton->Object().Name());
    EXPECT_TRUE(popup.IsHidden());
    // Trying to buy without gold must bring the closed offer back.
    Tap(HUD::Instance->BuyButton().Object().Name());
    Wait(0.5f);

    const engine::Heard bought(Get<MergeSystem>().OnItemBought);
    Tap(popup.videoButton->Object().Name());
    WatchAd();
    // The video stands in for the price: one drink is bought, the gold stays at 0 and the event is
    // sent once.
    EXPECT_EQ(bought.Count(), 1);
    EXPECT_EQ(CurrencyController::Instance->Gold().Amount(), 0u);
    EXPECT_EQ(EventCount("free_brimo"), 1);
}

TEST_F(VideoButtonsTest, TheDrinkForAVideoIsOfferedAndPaidOnlyWhileTheBoardHasRoom) {
    StartAtLevel(3);
    Tap("Play");
    auto& wallet = CurrencyController::Instance->Gold();
    wallet.Set(0);
    Wait(0.5f);
    auto& popup = Get<PopupBuyWithVideo>();
    auto& board = Get<MergeSystem>();
    ASSERT_FALSE(popup.IsHidden());

    Tap(popup.videoButton->Object().Name());
    // The video has been closed but the reward is kept back as a function, which leaves time to
    // fill the board before it is paid.
    const auto grantReward = CloseVideoAndHoldReward();
    // As a drink from the pocket or a ghost would.
    while (board.GetGrid().IsFree()) board.SpawnItemAtFreeCell(1);
    Wait(0.5f);
    EXPECT_TRUE(popup.IsHidden());
    EXPECT_FALSE(CanPress(popup.videoButton->Object().Name()));

    const engine::Heard bought(board.OnItemBought);
    const auto drinks = board.Items().size();
    // The reward arrives with no free cell. It must not add a drink, report a purchase, touch the
    // wallet or send the event.
    grantReward();
    Step(2);
    EXPECT_EQ(bought.Count(), 0);
    EXPECT_EQ(board.Items().size(), drinks);
    EXPECT_EQ(wallet.Amount(), 0u);
    EXPECT_EQ(EventCount("free_brimo"), 0);
}
