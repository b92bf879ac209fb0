/*
 * Plays the shop through the game's screen: free gold of 300, a video's gold of 500, their
 * six-hour cooldowns, and the bubble that answers a price the player can't pay. The tests tap
 * buttons and then compare the gold held, the text on screen and the purchase counts in the saves.
 * Time passes either between two runs, through Restart, or inside one, through the clock's Advance
 * followed by a Step that lets the game notice. Gold and cooldowns are saved with the grant, but
 * the purchase counts wait for a focus loss or an update.
 */
#include "engine/canvas/Label.h"
#include "level/CurrencyController.h"
#include "platform/Store.h"
#include "platform/local/GivenClock.h"
#include "services/shop/IAPManager.h"
#include "services/shop/IAPShopButtons.h"
#include "services/shop/IAPShopPopup.h"
#include "services/shop/NeedMoreMoneyPopup.h"
#include "services/updates/InAppUpdatesService.h"
#include "support/AdsTest.h"

namespace {

using namespace std::chrono;

// In seconds, as Restart takes them: Restart(3 * Hour) turns a fresh six-hour cooldown into
// 02:59:5x.
constexpr double Hour = 3600;
constexpr double Week = 7 * 24 * Hour;

class ShopTest : public AdsTest {
protected:
    // From 21:30 a six-hour cooldown ends at 03:30 the next day. Level 2 is the first with a
    // working shop button; a test that needs another level presets it again before Start().
    ShopTest() {
        // So that every cooldown runs over midnight.
        options.startTime = sys_days(2025y / March / 5) + 21h + 30min;
        PresetLevel(2);
    }

    static std::uint64_t Gold() { return CurrencyController::Instance->Gold().Amount(); }
    static bool IsShopOpen() { return IAPManager::Instance->ShopPopup()->IsOpen(); }

    bool IsDotShown() const { return Get<IAPShopButtonIndicatorUpdater>().indicator->IsActiveInScene(); }

    // Reads the saves and not the manager's own data, so a grant that is counted but not yet
    // written still gives 0.
    static int SavedGrants(IAPId id) {
        return platform::Saves().Get<IAPData>(IAPManager::DataKey).GetData(id).PurchasesCount;
    }

    void OpenShop() {
        Tap("Shop");
        Wait(0.3f);
    }

    // The step between the two calls gives the game a frame without focus, in which the counts are
    // written.
    void LoseFocus() {
        Game().SetFocused(false);
        Step();
        Game().SetFocused(true);
        Step();
    }

    // WatchAd waits up to three seconds for the video, so the gold is there to check once this
    // returns.
    void WatchShopVideo() {
        Tap("ShopVideo");
        WatchAd();
    }
};

TEST_F(ShopTest, TheShopButtonWorksFromTheSecondLevel) {
    PresetLevel(1);
    Start();
    EXPECT_TRUE(CanPress("Shop"));
    // The button is on screen and takes the press, but a locked one must not react to it.
    EXPECT_FALSE(CanClick("Shop"));
    EXPECT_FALSE(IsDotShown());
    Tap("Shop");
    Wait(0.3f);
    EXPECT_FALSE(IsShopOpen());
    Quit();

    PresetLevel(2);
    Start();
    EXPECT_TRUE(CanClick("Shop"));
    EXPECT_TRUE(IsDotShown());
    OpenShop();
    EXPECT_TRUE(IsShopOpen());
    EXPECT_TRUE(Sees("300"));
    EXPECT_TRUE(Sees("500"));
}

TEST_F(ShopTest, FreeGoldPaysOnceEachCooldownAndIsCountedAtTheNextFocusLoss) {
    Start();
    const auto gold = Gold();
    OpenShop();
    Tap("ShopFree");
    EXPECT_EQ(Gold(), gold + 300);
    Wait(1);
    // The last digit is left out because the exact second depends on how many frames have run.
    EXPECT_TRUE(Sees("05:59:5")) << DescribeScreen();
    EXPECT_FALSE(CanClick("ShopFree"));
    EXPECT_FALSE(IsDotShown());
    Tap("ShopFree");
    EXPECT_EQ(Gold(), gold + 300);

    // The gold is paid by now, but the purchase count is still only in memory.
    EXPECT_EQ(SavedGrants(IAPId::FreeMoney), 0);
    LoseFocus();
    EXPECT_EQ(SavedGrants(IAPId::FreeMoney), 1);

    // The menu's dot knows of the cooldown before the shop is opened again.
    Restart(3 * Hour);
    EXPECT_FALSE(IsDotShown());
    OpenShop();
    EXPECT_TRUE(Sees("02:59:5")) << DescribeScreen();
    EXPECT_FALSE(CanClick("ShopFree"));

    // Three hours away and three in the running game make up the six, so the button must come back
    // while the shop is open.
    Game().Clock().Advance(duration_cast<platform::Ticks>(3h));
    Step();
    EXPECT_TRUE(CanClick("ShopFree"));
    Tap("CloseShop");
    Wait(0.3f);
    EXPECT_TRUE(IsDotShown());

    Restart(Week);
    EXPECT_TRUE(IsDotShown());
    OpenShop();
    Tap("ShopFree");
    // Two grants of 300, so the first must also have outlasted both restarts.
    EXPECT_EQ(Gold(), gold + 600);
    LoseFocus();
    EXPECT_EQ(SavedGrants(IAPId::FreeMoney), 2);
}

TEST_F(ShopTest, TwoVideosPayBeforeTheCooldownWhoseEndBringsBothBack) {
    Start();
    const auto gold = Gold();
    OpenShop();
    EXPECT_TRUE(Sees("2/2"));
    WatchShopVideo();
    EXPECT_EQ(Gold(), gold + 500);
    EXPECT_TRUE(Sees("1/2"));
    // The first video starts no cooldown; the countdown appears when the second uses up the last
    // grant.
    EXPECT_TRUE(CanClick("ShopVideo"));

    WatchShopVideo();
    EXPECT_EQ(Gold(), gold + 1000);
    EXPECT_TRUE(Sees("0/2"));
    EXPECT_TRUE(Sees("05:59:5")) << DescribeScreen();
    EXPECT_FALSE(CanClick("ShopVideo"));

    Game().Clock().Advance(duration_cast<platform::Ticks>(6h));
    Step();
    EXPECT_TRUE(Sees("2/2"));
    EXPECT_TRUE(CanClick("ShopVideo"));
    // The refill is already in the saves here, before any focus loss.
    EXPECT_EQ(platform::Saves().Get<int>("IAPShopItemDailyCount2.activations"), 2);
    LoseFocus();
    EXPECT_EQ(SavedGrants(IAPId::RVMoney), 2);
}

TEST_F(ShopTest, TheVideoGrantsLeftOutlastARestart) {
    Start();
    OpenShop();
    WatchShopVideo();

    Restart();
    OpenShop();
    EXPECT_TRUE(Sees("1/2"));
    EXPECT_TRUE(CanClick("ShopVideo"));
    WatchShopVideo();

    Restart(Hour);
    OpenShop();
    EXPECT_TRUE(Sees("0/2"));
    // One of the six hours passed while the game was down.
    EXPECT_TRUE(Sees("04:59:5")) << DescribeScreen();
    EXPECT_FALSE(CanClick("ShopVideo"));

    // Nobody was there to hear the cooldown end.
    Restart(Week);
    OpenShop();
    EXPECT_TRUE(Sees("2/2"));
    const auto gold = Gold();
    WatchShopVideo();
    EXPECT_TRUE(Sees("1/2"));
    EXPECT_EQ(Gold(), gold + 500);
}

TEST_F(ShopTest, AVideosGoldComesOnceWhenItsRewardArrivesAfterTheShopHasClosed) {
    Start();
    const auto gold = Gold();
    OpenShop();
    Tap("ShopVideo");
    const auto grantReward = CloseVideoAndHoldReward();
    Tap("CloseShop");
    Wait(0.5f);
    ASSERT_FALSE(IsShopOpen());

    // Raising the same reward twice must pay 500 once and use up one grant, so "1/2" is expected
    // below and not "0/2".
    grantReward();
    grantReward();
    Step(2);
    EXPECT_EQ(Gold(), gold + 500);
    OpenShop();
    EXPECT_TRUE(Sees("1/2"));
}

TEST_F(ShopTest, AGrantsGoldIsSavedWithTheCooldownOrTheGrantsLeft) {
    Start();
    const auto gold = Gold();
    OpenShop();
    Tap("ShopFree");
    WatchShopVideo();
    Step();
    // Started again without quitting, as after a crash: only what the frames of the grants committed is there.
    Start();
    // 300 for the free gold and 500 for the video.
    EXPECT_EQ(Gold(), gold + 800);
    OpenShop();
    EXPECT_FALSE(CanClick("ShopFree"));
    EXPECT_TRUE(Sees("1/2"));
}

TEST_F(ShopTest, AnUnaffordablePriceLeadsToTheShop) {
    Start();
    Tap("Play");
    Wait(0.5f);
    ASSERT_FALSE(CanClick("BuyCells"));
    Tap("BuyCells");
    Wait(0.5f);
    EXPECT_TRUE(Sees("Not enough")) << DescribeScreen();
    Tap("NeedMoreShop");
    Wait(0.5f);
    EXPECT_FALSE(Sees("Not enough"));
    EXPECT_TRUE(IsShopOpen());
    Tap("CloseShop");
    Wait(0.5f);

    // Exactly the price of the cells, so the purchase leaves 0 gems.
    CurrencyController::Instance->Gems().Add(30);
    Step();
    Tap("BuyCells");
    Wait(0.5f);
    EXPECT_FALSE(Sees("Not enough"));
    EXPECT_FALSE(IsShopOpen());
    EXPECT_EQ(CurrencyController::Instance->Gems().Amount(), 0u);
}

TEST_F(ShopTest, TheNeedMoreBubbleSaysWhatHelpsWithWhatIsShort) {
    using testing::EndsWith;
    Start();
    auto& bubble = *IAPManager::Instance->NeedMoreMoneyPopup().As<NeedMoreMoneyPopup>();
    // A reference to the field's text, so the checks below see each change without fetching it
    // again.
    const auto& said = bubble.textField->Text();
    // Gold goes by the id Bills here.
    const auto showForGold = [&] {
        bubble.ShowFor(CurrencyId::Bills);
        Wait(0.5f);
    };
    const auto close = [&] {
        Tap("CloseNeedMore");
        Wait(0.5f);
    };
    const auto advance = [&](hours time) {
        Game().Clock().Advance(duration_cast<platform::Ticks>(time));
        Step();
    };

    showForGold();
    EXPECT_THAT(said, EndsWith("\nThe shop has free gold!"));
    close();
    // The bubble names free gold first, then a video, then the time left. Each offer has to be
    // used up before the next answer can show.
    OpenShop();
    Tap("ShopFree");
    showForGold();
    EXPECT_THAT(said, EndsWith("\nThe shop has gold for a video!"));
    close();
    WatchShopVideo();
    WatchShopVideo();
    Tap("CloseShop");
    showForGold();
    // The videos and waits since the free gold was taken use up several seconds, so the forties
    // are accepted too.
    EXPECT_THAT(said, testing::MatchesRegex(".*\nThe shop has gold again in 05:59:[45][0-9]!"));
    // The countdown runs on while the bubble is up, with the shop closed, and the gold's return is told at once.
    advance(3h);
    EXPECT_THAT(said, testing::MatchesRegex(".*\nThe shop has gold again in 02:59:[45][0-9]!"));
    advance(3h);
    EXPECT_THAT(said, EndsWith("\nThe shop has free gold!"));
    close();

    // The shop has no gems, and the gem cells ask for them.
    Tap("Play");
    Wait(0.5f);
    Tap("BuyCells");
    Wait(0.5f);
    EXPECT_TRUE(Sees("Every gift you pop pays a gem!")) << DescribeScreen();
    EXPECT_THAT(said, EndsWith("\nEvery gift you pop pays a gem!"));
}

TEST_F(ShopTest, ADisabledShopMakesNothingAndKeepsTheSavedRecord) {
    // Id 1 is the FreeMoney record that the last check reads back.
    Preset(IAPManager::DataKey, R"({"ProductsData": [{"Id": 1, "PurchasesCount": 4}]})");
    options.configOverrides["IAPConfig"] = R"({"AreIAPEnabled": false})";
    Start();
    EXPECT_TRUE(IAPManager::Instance->IsReady());
    EXPECT_FALSE(IAPManager::Instance->ShopPopup());
    EXPECT_FALSE(CanPress("Shop"));
    // With no popup made, this call must simply do nothing.
    IAPManager::Instance->ShowShopPopup();

    Tap("Play");
    Wait(0.5f);
    Tap("BuyCells");
    Wait(0.5f);
    EXPECT_FALSE(Sees("Not enough"));
    // Focus loss is when the counts are written, so a disabled shop could replace the saved 4 with
    // an empty record here.
    LoseFocus();

    options.configOverrides.erase("IAPConfig");
    Restart();
    EXPECT_EQ(IAPManager::Instance->Data().GetData(IAPId::FreeMoney).PurchasesCount, 4);
}

TEST_F(ShopTest, AnUpdateSavesTheGrantsBeforeItInstalls) {
    options.configOverrides["LocalServices"] = R"({"appStore": {"isUpdateAvailable": true}})";
    Start();
    OpenShop();
    // The test never takes the focus away, so the count of 1 expected below has to be written by
    // the update.
    Tap("ShopFree");
    ASSERT_TRUE(WaitUntil([&] { return InAppUpdatesService::Instance->IsUpdateReady(); }));

    // Without a quit, as when the store kills the process.
    Start();
    EXPECT_EQ(IAPManager::Instance->Data().GetData(IAPId::FreeMoney).PurchasesCount, 1);
}

// One item has the kind "None", the other a cooldown of 0 hours. Start() must throw for each, and
// the streamed item tells which one failed.
TEST_F(ShopTest, ItemsWithoutAKindOrACooldownAreRefused) {
    for (const auto* item : {R"({"Id": "None", "Category": "Money"})", R"({"Id": "FreeMoney", "CooldownHours": 0})"}) {
        options.configOverrides["IAPConfig"] = fmt::format(R"({{"ProductsData": [{}]}})", item);
        EXPECT_THROW(Start(), engine::ConfigError) << item;
    }
}

}  // namespace
