/*
 * Drives pointer input through frames, then checks a button's scale, colour, events and icon, a
 * toggle's handle, and how a price button follows the wallet. Heard objects subscribe before the
 * input so that they can count the events. ButtonsTest builds its pieces on the bare canvas of
 * InterfaceTest, while the price button's test starts the game because it uses the UI and
 * CurrencyController instances. The waits between input and checks let animations finish.
 */
#include "foundation/currency/AdaptivePriceView.h"
#include "level/CurrencyController.h"
#include "support/GameTest.h"
#include "ui/InterfaceTest.h"
#include "ui/buttons/HyperCasualButtonPrice.h"
#include "ui/buttons/Toggle.h"

namespace {

using engine::Heard;

class ButtonsTest : public InterfaceTest {
protected:
    // Moves in two steps with the button held, so the piece sees a drag under way and not one jump
    // before the release.
    void DragFrom(const Component& piece, Vector2 way) {
        const Vector2 start = PixelOf(piece);
        Press(start);
        MoveMouse(start + way / 2.0f, true);
        MoveMouse(start + way, true);
        Release();
    }
};

TEST_F(ButtonsTest, AClickShrinksTintsAndSpringsBack) {
    auto& button = AddButton(content);
    Heard clicks(button.onClicked);
    // With scaled time stopped, the checks after the waits pass only if the button animates on
    // unscaled time.
    Time::SetScale(0);
    Step();

    Press(PixelOf(button));
    Wait(0.3f);
    EXPECT_EQ(button.BaseRect().LocalScale().x, button.scale.x);
    EXPECT_EQ(button.images[0]->GetColor(), button.pressedColor);
    EXPECT_FALSE(clicks);

    Release();
    Wait(0.4f);
    EXPECT_EQ(clicks.Count(), 1);
    EXPECT_EQ(button.BaseRect().LocalScale().x, 1);
    EXPECT_EQ(button.images[0]->GetColor(), palette::Green);
}

TEST_F(ButtonsTest, LeavingTheButtonCancelsTheClickForGood) {
    auto& button = AddButton(content);
    // With the drag check off, it is leaving the button that has to cancel the click, and coming
    // back before the release must not revive it.
    button.dragCheck = false;
    Heard clicks(button.onClicked);
    Step();

    Press(PixelOf(button));
    MoveMouse({5, 5}, true);
    MoveMouse(PixelOf(button), true);
    Release();
    EXPECT_FALSE(clicks);
}

TEST_F(ButtonsTest, ADragScrollsTheListAroundInsteadOfClicking) {
    auto& list = kit::ScrollList(content, {}, {300, 300});
    auto& button = AddButton(*list.content);
    for (int i = 0; i < 9; ++i) AddButton(*list.content);
    Heard clicks(button.onClicked);
    Wait(0.2f);

    DragFrom(button, {0, 34});
    EXPECT_FALSE(clicks);
    EXPECT_LT(list.VerticalNormalizedPosition(), 0.99f);
}

TEST_F(ButtonsTest, ALockedButtonReportsTapsEvenAfterADrag) {
    auto& button = AddButton(content);
    Heard clicks(button.onClicked), presses(button.OnClickDown), lockedTaps(button.OnClickUpInactive);
    Heard greyed(button.OnBecameInactive);
    Step();
    button.Deactivate();
    Step(3);
    // The single Deactivate is heard twice over these three frames, so a listener has to bear the
    // repeat.
    EXPECT_EQ(greyed.Count(), 2);

    DragFrom(button, {30, 0});
    EXPECT_FALSE(lockedTaps);
    Tap(button);
    EXPECT_EQ(lockedTaps.Count(), 1);
    EXPECT_FALSE(clicks || presses);
}

TEST_F(ButtonsTest, LooksSurviveBeingSwitchedOffBeforeWakingOrUnderTheFinger) {
    auto& button = kit::Hidden(AddButton(content));
    Step();
    button.Deactivate();
    Wait(0.3f);
    button.Object().SetActive(true);
    button.Activate();
    Wait(0.3f);
    EXPECT_EQ(button.images[0]->GetColor(), palette::Green);

    Press(PixelOf(button));
    Wait(0.3f);
    // Locked while still pressed: the scale must return to 1 and the colour must end as the
    // inactive one, not the pressed or the normal one.
    button.Deactivate();
    Release();
    Wait(0.3f);
    EXPECT_EQ(button.BaseRect().LocalScale().x, 1);
    EXPECT_EQ(button.images[0]->GetColor(), button.inactiveColor);
}

TEST_F(ButtonsTest, TheIconWigglesOnlyWhileTheButtonIsOn) {
    auto& button = kit::IconButton(content, "Gift", {}, palette::Blue, "gift");
    button.shakeIcon = true;
    Wait(1.1f);
    EXPECT_NE(button.iconRect->LocalRotation(), engine::NoRotation);

    button.Deactivate();
    Wait(1.5f);
    EXPECT_THAT(button.iconRect->Up(), IsNear(engine::axis::Up, 1e-5f));
}

TEST_F(ButtonsTest, AToggleEndsInTheLastStateAskedFor) {
    auto& toggle = kit::Switch(content, "Switch", {});
    // The on position mirrors this one around zero, hence -off in the last part.
    const float off = toggle.handle->AnchoredPosition().x;
    Step();

    // Both calls come in one frame, so the second must win over the first: the opposite of on is
    // off even before the handle has moved.
    toggle.ToggleOn();
    toggle.ToggleOpposite();
    Wait(0.3f);
    EXPECT_EQ(toggle.handleText->Text(), "OFF");
    EXPECT_EQ(toggle.handle->AnchoredPosition().x, off);
    EXPECT_FALSE(toggle.fill->Object().IsActive());

    toggle.ToggleOff();
    toggle.ToggleOnNow();
    Wait(0.3f);
    EXPECT_EQ(toggle.handle->AnchoredPosition().x, -off);
    EXPECT_TRUE(toggle.fill->Object().IsActive());
}

using PriceButtonTest = GameTest;

TEST_F(PriceButtonTest, FollowsTheWalletUnlessForcedOff) {
    Start();
    const Prefab<HyperCasualButtonPrice> prefab(
        "Offer", [](RectObject & root) -> auto& {
            return kit::PriceButton(root, "Pay", {}, {240, 100});
        });
    auto& button = prefab.Instantiate(UI::Instance->Content());
    auto& gold = CurrencyController::Instance->Gold();
    // One short of the price set below: 99 locks the button, and adding 1 makes the amount equal
    // to the price, which is enough.
    gold.Set(99);
    Tap("Pay");
    EXPECT_TRUE(button.IsClicked());

    button.SetPrice(Price{Currency(CurrencyId::Bills, 100)});
    EXPECT_FALSE(button.isInteractive);
    EXPECT_EQ(button.priceView->Object().GetInChildren<engine::Label>().GetColor(), (Color{1, 0.4f, 0.4f, 1}));
    gold.Add(1);
    EXPECT_TRUE(button.isInteractive);

    // The forced lock outranks the wallet, so 150 against a price of 100 changes nothing until it
    // is lifted. Paying then leaves 50, which locks the button again.
    button.DeactivateForced();
    gold.Add(50);
    EXPECT_FALSE(button.isInteractive);
    button.RemoveForcedDeactivation();
    EXPECT_TRUE(button.isInteractive);

    button.SubtractCurrentPrice();
    EXPECT_EQ(gold.Amount(), 50u);
    EXPECT_FALSE(button.isInteractive);
}

}  // namespace
