/*
 * Drives windows, page groups, the dimmer, popups and hints through simulated frames, and checks
 * what shows at once and what only follows after a fade. Each test builds its pieces under the
 * fixture's canvas, sets their fields and then moves time with Step or Wait. State that flips
 * immediately, such as IsOpen or the time scale, is checked before the wait, and the object's
 * activity after it. The time scale is global, so the pause tests depend on who stopped it first.
 */
#include "engine/canvas/EventSystem.h"
#include "ui/InterfaceTest.h"
#include "ui/popups/HideWithWindow.h"
#include "ui/popups/LockedButtonInfoShower.h"
#include "ui/popups/WindowPopup.h"
#include "ui/windows/UIWindowGroups.h"

namespace {

using testing::ElementsAre;

class TracedWindow : public UIWindow {
public:
    // Null until AddWindow sets it, and Note doesn't check, so no hook may run before that, not
    // even within kit::SetUpWindow.
    std::vector<std::string>* trace = nullptr;

private:
    void Note(const std::string& hook) { trace->push_back(Object().Name() + "." + hook); }
    void SignEvents() override { Note("Sign"); }
    void Open() override { Note("Open"); }
    void RemoveEvents() override { Note("Remove"); }
    void Close() override { Note("Close"); }
};

class WindowsTest : public InterfaceTest {
protected:
    template <class T = TracedWindow>
    T& AddWindow(const std::string& name) {
        auto& window = kit::Group(content, name).Add<T>();
        kit::SetUpWindow(window);
        // Resolved at compile time, so T needs no trace member unless it is TracedWindow.
        if constexpr (std::is_same_v<T, TracedWindow>) window.trace = &trace;
        return window;
    }

    UIPopup& AddPausingPopup() {
        auto& popup = kit::Popup<UIPopup>(content.AddRect("Popup"), {400, 400}, "TITLE");
        popup.autoPauseTime = true;
        return popup;
    }

    static float AlphaOf(const Component& piece) { return piece.Object().Get<engine::CanvasGroup>().Alpha(); }

    // Shared by a test's windows, so the order of entries also shows the order between windows.
    std::vector<std::string> trace;
};

TEST_F(WindowsTest, OpeningOneClosesTheOtherFirstAndAnimatesWhileTimeIsStopped) {
    auto& a = AddWindow("A");
    auto& b = AddWindow("B");
    auto& follower = kit::Group(a, "Follower").Add<HideWithWindow>();
    a.closeOnStart = false;
    Step();
    ASSERT_TRUE(a.IsOpen());
    ASSERT_FALSE(b.Object().IsActive());

    // Drops the hooks of the start, leaving only those of the switch from A to B.
    trace.clear();
    Time::SetScale(0);
    b.OpenAnimated();
    EXPECT_THAT(trace, ElementsAre("A.Remove", "A.Close", "B.Sign", "B.Open"));
    EXPECT_EQ(UIWindow::PreviousWindow.Get(), &a);
    EXPECT_FALSE(a.IsOpen());
    // A counts as closed already, but its object has to stay active until the fade-out ends. The
    // follower doesn't wait for that.
    EXPECT_TRUE(a.Object().IsActive());
    EXPECT_FALSE(follower.Object().IsActive());

    Wait(a.animTime + 0.1f);
    EXPECT_FALSE(a.Object().IsActive());
    EXPECT_EQ(AlphaOf(b), 1);
    EXPECT_EQ(b.Object().LocalScale(), Vector3(1));

    a.OpenNow();
    EXPECT_TRUE(follower.Object().IsActive());
}

TEST_F(WindowsTest, ReopeningWhileClosingGoesOnFromWhereItStood) {
    auto& window = AddWindow("A");
    window.closeOnStart = false;
    Step();
    window.CloseAnimated();
    Step();
    const float faded = AlphaOf(window);
    ASSERT_LT(faded, 1);

    window.OpenAnimated();
    // No frame has passed since OpenAnimated, so a fade that began again from 0 would fail here.
    EXPECT_GT(AlphaOf(window), faded);
    // Long enough for a close that was not cancelled to switch the window off.
    Wait(1);
    EXPECT_TRUE(window.Object().IsActive());
}

TEST_F(WindowsTest, PagesCrossFadeAndTheLastRequestWins) {
    auto& window = AddWindow<UIWindowGroups>("Pages");
    window.closeOnStart = false;
    window.groups = {kit::Page(window, "0"), kit::Page(window, "1"), kit::Page(window, "2")};
    Step();
    window.ShowGroup(0);
    window.ShowGroup(1, 0.4f);
    Wait(0.2f);
    // Halfway through the 0.4 s fade, what one page has lost the other has gained, so the two
    // alphas add up to 1.
    EXPECT_NEAR(window.groups[0]->Alpha() + window.groups[1]->Alpha(), 1, 0.01f);
    EXPECT_FALSE(window.groups[2]->Object().IsActive());

    window.ShowGroup(0, 0.4f);
    // Outlasts both the new fade and the 0.2 s left of the old one, whose end must not hide page
    // 0.
    Wait(0.5f);
    EXPECT_TRUE(window.groups[0]->Object().IsActive());
    EXPECT_FALSE(window.groups[1]->Object().IsActive());
}

TEST_F(WindowsTest, TheDimmerShownRightAfterAHideStays) {
    ui.useDimmer = true;
    ui.backgroundDimmer = kit::Backdrop(canvas);
    Wait(0.3f);
    EXPECT_FALSE(ui.IsDimmed());

    ui.HideDimmer();
    ui.ShowDimmer();
    Wait(0.3f);
    EXPECT_TRUE(ui.backgroundDimmer->Object().IsActive());
    EXPECT_EQ(ui.backgroundDimmer->Alpha(), palette::Dimmer.a);
}

TEST_F(WindowsTest, APopupShownTwiceStillReleasesItsPause) {
    auto& popup = AddPausingPopup();
    Step();
    ASSERT_FALSE(popup.Object().IsActive());

    popup.Show();
    // If this call took the scale of 0 set by the first for somebody else's pause, closing would
    // leave time stopped.
    popup.Show();
    Wait(0.3f);
    EXPECT_EQ(Time::Scale(), 0);

    Tap(*popup.closeButton);
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_EQ(Time::Scale(), 1);
    Wait(0.3f);
    EXPECT_FALSE(popup.Object().IsActive());
}

TEST_F(WindowsTest, APopupLeavesSomebodyElsesPauseAndAShowCancelsItsFadeOut) {
    auto& popup = AddPausingPopup();
    Step();
    // Stopped before the popup shows, so the pause isn't the popup's to release.
    Time::SetScale(0);
    popup.Show();
    popup.Hide();
    EXPECT_EQ(Time::Scale(), 0);

    popup.Show();
    // Time still stands at 0, so the fade has to run on unscaled time to reach full alpha.
    Wait(0.5f);
    EXPECT_TRUE(popup.Object().IsActive());
    EXPECT_EQ(AlphaOf(popup), 1);
}

TEST_F(WindowsTest, ALockedButtonExplainsItselfUntilAPressOrATimeOut) {
    auto& button = AddButton(content);
    auto& bubble = kit::InfoBubble(content, "Why", {0, 200}, {300, 100}, "Later");
    auto& shower = button.Object().Add<LockedButtonInfoShower>();
    shower.button = button;
    shower.infoPopup = bubble;
    button.Deactivate();
    Wait(0.2f);

    Tap(button);
    Wait(2);
    EXPECT_EQ(AlphaOf(bubble), 1);
    // The bubble is still opaque 2 s after the tap and gone at 3 s, fade included.
    Wait(1);
    EXPECT_FALSE(bubble.Object().IsActive());

    Tap(button);
    Wait(0.5f);
    TapAt({10, 10});
    // Only about 0.8 s after the second tap, well before the time-out, so it is the press
    // elsewhere that closes the bubble.
    Wait(0.3f);
    EXPECT_FALSE(bubble.Object().IsActive());

    shower.Deactivate();
    Tap(button);
    EXPECT_FALSE(bubble.Object().IsActive());
}

TEST_F(WindowsTest, HintsAndDimmedPopupsCloseByTheirButtons) {
    auto& hint = kit::Hint(content, "Hint", {0, 300}, {400, 240}, "Merge!");
    auto& popup = kit::Group(content, "Popup").Add<WindowPopup>();
    popup.dimmer = kit::Plate(content, {}, {10, 10});
    popup.closeButton = AddButton(popup, {0, -300});
    Step();
    popup.CloseNow();

    hint.Show();
    popup.Open();
    Wait(0.5f);
    EXPECT_FLOAT_EQ(popup.dimmer->Alpha(), 0.9f);
    Tap(*hint.closeButton);
    EXPECT_TRUE(hint.IsHidden());
    // Its going away holds the next press a moment.
    Wait(engine::EventSystem::HoldSeconds);
    Tap(*popup.closeButton);

    Wait(2);
    EXPECT_FALSE(hint.IsShown());
    EXPECT_FALSE(hint.Object().IsActive());
    EXPECT_FALSE(popup.Object().IsActive());
}

}  // namespace
