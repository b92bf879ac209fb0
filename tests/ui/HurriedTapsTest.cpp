/*
 * Clicks faster than a person reacts and checks that a click meant for a closing screen does not
 * reach what lies beneath it. Each test finds a pixel shared by the closer and the thing under it,
 * clicks there, and compares the game's state or its events. Clicks within
 * EventSystem::HoldSeconds of the closing must do nothing, while one made after that time must
 * work, so a guard that blocked input for good would fail too. Raycasts confirm what a pixel would
 * reach before it is clicked.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "merge/BoardTest.h"
#include "screens/daily/DailyRewardsManager.h"
#include "services/ads/AdBreakCover.h"
#include "services/ads/LevelPlayManager.h"
#include "services/ads/NoConnectionWindow.h"
#include "ui/buttons/BaseButton.h"

namespace {

using engine::EventSystem;

/// Clicks as the players in the reports did: each 50 ms after the one before.
constexpr float ClickSeconds = 0.05f;

class HurriedTapsTest : public BoardTest {
protected:
    // Three frames make one click in Clicks, so each frame lasts a third of 50 ms, about 16.7 ms.
    HurriedTapsTest() { input.seconds = ClickSeconds / 3; }

    /// Each is a press, its release and a frame between.
    void Clicks(Vector2 pixel, int count) {
        for (int click = 0; click < count; ++click) {
            TapAt(pixel);
            Step();
        }
    }

    /// The object of the component that a press there would reach.
    static std::string Under(Vector2 pixel) {
        // Takes the first hit that has a handler and skips plain graphics, which do not take the
        // press. An empty name means that nothing on the canvas would get it.
        for (const auto& hit : EventSystem::Raycast(pixel)) {
            if (hit.handler) return hit.handler->Object().Name();
        }
        return "";
    }

    /// The one on screen.
    BaseButton& ButtonNamed(std::string_view name) const {
        // Objects that are switched off can bear the same name, so a match also has to be active
        // and enabled.
        for (auto* button : Game().GetScene().Root().FindAllInChildren<BaseButton>()) {
            if (button->Object().Name() == name && button->IsActiveAndEnabled()) return *button;
        }
        throw std::runtime_error(fmt::format("No button {} on screen. {}", name, DescribeScreen()));
    }

    /// A pixel on `area` where a press would reach the button named `closer`.
    static std::optional<Vector2> PixelOn(const RectObject& area, std::string_view closer) {
        const auto& canvas = *engine::Canvas::Of(area);
        const auto box = area.LocalRect();
        const auto one = canvas.LocalToScreen(area, box.min);
        const auto other = canvas.LocalToScreen(area, box.max);
        // The corners are sorted because the conversion to the screen may swap them. Samples start
        // 2 pixels inside the edge and lie 3 apart: an area from 0 to 100 is tried at 2, 5 and so
        // on up to 95. If no sample reaches the closer, the result is empty and the caller has to
        // check it.
        for (float x = std::min(one.x, other.x) + 2; x < std::max(one.x, other.x) - 2; x += 3) {
            for (float y = std::min(one.y, other.y) + 2; y < std::max(one.y, other.y) - 2; y += 3) {
                if (Under({x, y}) == closer) return Vector2(x, y);
            }
        }
        return std::nullopt;
    }

    // Clears the wait between interstitials, so that the next occasion for one can show it.
    static void EndCooldown() { LevelPlayManager::Instance->GetAdsData().CurrentInterstitialCooldown = 0; }
};

TEST_F(HurriedTapsTest, ADoubleClickThatLeavesAnInterstitialBuysNothingUnderIt) {
    PresetLevel(6);
    Play({{0, 3}, {1, 2}, {2, 1}});
    // Taken while the button is still in view; the same pixel is clicked later, when the ad covers
    // it.
    const Vector2 buy = *FindButton("Buy");
    EndCooldown();
    Tap("Start");
    ASSERT_TRUE(WaitUntil([&] { return CanClick("LeaveAd"); }, 20)) << DescribeScreen();
    ASSERT_EQ(Under(buy), "LeaveAd");
    const auto gold = Gold();
    const auto drinks = Drinks();

    // The first click leaves the ad and the second lands 50 ms later where Buy is. Gold and drinks
    // must both be unchanged, so neither half of a purchase can slip through.
    Clicks(buy, 2);
    Step(2);
    EXPECT_FALSE(Ads().Card().has_value());
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Drinks(), drinks);

    // The moment is short: a tap after it buys at once.
    Wait(EventSystem::HoldSeconds);
    TapAt(buy);
    EXPECT_LT(Gold(), gold);
    EXPECT_EQ(Drinks().size(), drinks.size() + 1);
}

TEST_F(HurriedTapsTest, ATripleClickThatCollectsAVideosRewardLeavesTheNewItemWindowOpen) {
    PresetLevel(1);
    Preset("MergeSystem.OpenedItems", "[1]");
    Play({{0, 1}, {1, 1}, {2, 1}});
    // Merges two drinks of level 1 into one of level 2. Only level 1 is preset as opened, so this
    // brings up the new item window.
    Move(1, 0);
    ASSERT_TRUE(Window().IsOpen());
    const Vector2 claim = *FindButton("Claim");
    Tap("Upgrade");
    ASSERT_TRUE(WaitUntil([&] { return CanClick("CollectReward"); }, 5)) << DescribeScreen();
    ASSERT_EQ(Under(claim), "CollectReward");

    // The first click collects the reward; the other two land on Claim, which would close the
    // window.
    Clicks(claim, 3);
    Step(2);
    EXPECT_FALSE(Ads().Card().has_value());
    EXPECT_TRUE(Window().IsOpen());
    // Pairs are cell and level: cell 0 has the merged drink, and cells 1 and 2 hold one of level 1
    // each.
    EXPECT_EQ(Drinks(), (Levels{{0, 2}, {1, 1}, {2, 1}}));

    Wait(EventSystem::HoldSeconds);
    TapAt(claim);
    EXPECT_FALSE(Window().IsOpen());
}

TEST_F(HurriedTapsTest, TheSecondClickOnAnyScreensLastButtonReachesNothingUnderIt) {
    const auto ask = [this] {
        Game().GetStandIns().dialogs.Ask({.kind = platform::SystemDialog::Kind::Review,
                                          .title = "STORE REVIEW",
                                          .text = "Post your review?",
                                          .onAnswer = [](bool) {}});
    };
    const auto openCover = [] { AdBreakCover::Instance->Open({}); };
    const auto toCollection = [this] {
        Tap("Home");
        Tap("Collection");
    };
    const struct {
        const char* name;
        std::function<void()> prepare, open;
        const char* closer;
        /// A button, or empty for the drink in cell 10.
        const char* under;
    } cases[] = {
        {"the ad-break cover over a cell's video", {}, openCover, "Continue", "OpenCells"},
        {"the ad-break cover over a drink", {}, openCover, "Continue", ""},
        {"a popup", {}, [] { DailyRewardsManager::Instance->OpenPopup(); }, "CloseDaily", "Daily"},
        {"a system dialog", {}, ask, "Accept", "BuyCells"},
        {"a window", {}, [this] { Move(0, 1); }, "Claim", "Buy"},
        {"the collection's viewer", toCollection, [this] { Tap("CollectionCell"); }, "CloseViewer", "Close"},
    };
    // Each case presets and starts its own game, and the Quit at the end lets the next begin
    // afresh.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        PresetLevel(7);
        Preset("MergeSystem.OpenedItems", "[1]");
        Play(FullBoard());

        // Has to come before the lookup, because the button under the viewer is on screen only
        // once the collection is open.
        if (test.prepare) test.prepare();
        Ref<BaseButton> under;
        if (*test.under) under = ButtonNamed(test.under);
        test.open();
        ASSERT_TRUE(WaitUntil([&] { return CanClick(test.closer); }, 5)) << DescribeScreen();
        Wait(0.5f);
        const auto pixel = under ? PixelOn(under->Rect(), test.closer) : PixelOfCell(10);
        ASSERT_TRUE(pixel && Under(*pixel) == test.closer) << DescribeScreen();

        const engine::Heard picks(Board().OnItemPicked);
        // Optional, since there is no button to listen to in the case with a drink. Both events
        // are needed because a locked button reports a tap through OnClickUpInactive and not
        // through OnClickDown.
        std::optional<engine::Heard> presses, inactivePresses;
        if (under) {
            presses.emplace(under->OnClickDown);
            inactivePresses.emplace(under->OnClickUpInactive);
        }
        const auto reached = [&] { return picks.Count() + (under ? presses->Count() + inactivePresses->Count() : 0); };

        TapAt(*pixel);
        const double closedAt = Time::UnscaledNow();
        // The second click comes as soon as the screen, which may fade out, has gone from under the pointer.
        ASSERT_TRUE(WaitUntil([&] { return Under(*pixel) == test.under; }, EventSystem::HoldSeconds));
        // If the screen took longer than the hold to go, the second click would rightly get
        // through and the check would prove nothing.
        ASSERT_LT(Time::UnscaledNow() - closedAt, EventSystem::HoldSeconds);
        TapAt(*pixel);
        Step(2);
        EXPECT_EQ(reached(), 0);

        Wait(EventSystem::HoldSeconds);
        TapAt(*pixel);
        Step();
        // Exactly one: the late click arrives, and the early one was dropped rather than delivered
        // late.
        EXPECT_EQ(reached(), 1);
        Quit();
    }
}

}  // namespace
