/*
 * Drives a simulated mouse, touches and keys through the event system and checks what handlers,
 * text fields and scroll views make of them. The pointer tests press a button whose recorder
 * writes down the calls it hears, so that one string shows both which calls came and in what
 * order. The scroll tests swipe over tall content and read its anchored position. Input takes
 * effect as frames run, so the order of presses, moves and waits is part of each case.
 */
#include "CanvasFixture.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/TextField.h"

namespace engine {
namespace {

struct Recorder : Component, PointerHandler {
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnBeginDrag(const PointerEvent&) override { heard += "begin "; }
    void OnDrag(const PointerEvent&) override { heard += "drag "; }

    void OnEndDrag(const PointerEvent& event) override {
        heard += "end ";
        lastDelta = event.delta;
    }

    // Empties the record as it returns it, so the next check sees only what came after this one.
    std::string Take() { return std::exchange(heard, {}); }

    std::string heard;
    Vector2 lastDelta;
};

class PointerTest : public CanvasFixture {
protected:
    PointerTest() { AddTarget(button, "Face", {}, {200, 100}); }

    void DragTo(Vector2 offset) { MoveMouse(Middle + offset, true); }

    // Must stay above the recorder, which is added to it: members are initialised in the order
    // they are declared.
    RectObject& button = screen.AddRect("Button");
    Recorder& recorder = button.Add<Recorder>();
};

TEST_F(PointerTest, AShakyPressIsNoDragAndALongerMoveIs) {
    Press(Middle);
    DragTo({8, 0});
    Release();
    EXPECT_EQ(recorder.Take(), "down up ");

    Press(Middle);
    DragTo({30, 0});
    DragTo({150, 0});
    DragTo({100, 0});
    Release();
    // Face reaches 100 to each side of the middle, so the move to 150 leaves it and adds the exit,
    // while the drag goes on outside. Release sends up before end, and the last delta is 100 - 150
    // = -50.
    EXPECT_EQ(recorder.Take(), "down begin drag exit drag drag up end ");
    EXPECT_THAT(recorder.lastDelta, IsNear(-50, 0));

    Press(Middle);
    DragTo({50, 0});
    Wait(0.2f);
    Release();
    EXPECT_THAT(recorder.lastDelta, IsNear(0, 0)) << "a pointer that had come to rest is no flick";
}

TEST_F(PointerTest, APressThatIsCutShortExitsBeforeItEnds) {
    Press(Middle);
    EventSystem::Current().SetEnabled(false);
    Release();
    // Pressed while the event system is off, this press stays unheard even though its release
    // comes after the system is on again.
    Press(Middle);
    EventSystem::Current().SetEnabled(true);
    Release();
    EXPECT_EQ(recorder.Take(), "down exit up ");

    for (const auto phase : {Touch::Phase::Began, Touch::Phase::Canceled}) {
        input.touches = {{0, phase, Middle}};
        Step();
    }
    input.touches.clear();
    EXPECT_EQ(recorder.Take(), "down exit up ");

    Press(Middle);
    // The cover lies over the button by the time of the release, so the press has lost its target
    // and exits first.
    AddTarget(screen, "Cover", {}, {720, 1280});
    Release();
    EXPECT_EQ(recorder.Take(), "down exit up ");
}

TEST_F(PointerTest, APressThatBeginsWhilePressesAreHeldReachesNothingToItsRelease) {
    auto& events = EventSystem::Current();
    Press(Middle);
    events.HoldPresses();
    DragTo({30, 0});
    Release();
    EXPECT_EQ(recorder.Take(), "down begin drag up end ") << "a press under way goes on";

    // A second hold before the first has ended reaches further.
    Wait(0.2f);
    events.HoldPresses();
    Wait(0.2f);
    Press(Middle);
    EXPECT_TRUE(events.IsPressHeld());
    // With the 0.2 seconds before the press, this outlasts HoldSeconds since the second hold. The
    // drag and release still go unheard, because the press itself began during the hold.
    Wait(EventSystem::HoldSeconds);
    DragTo({30, 0});
    Release();
    EXPECT_EQ(recorder.Take(), "");
    Step();
    EXPECT_FALSE(events.IsPressHeld());

    Press(Middle);
    Release();
    EXPECT_EQ(recorder.Take(), "down up ");
}

TEST_F(PointerTest, AGroupThatIsNotInteractableSwallowsThePress) {
    button.Add<CanvasGroup>().SetInteractable(false);
    Press(Middle);
    Release();
    EXPECT_EQ(recorder.Take(), "");
    // Face is still hit, so the press is stopped here and does not fall through to what lies
    // beneath.
    EXPECT_THAT(HitsAt(Middle), testing::ElementsAre("Face"));
}

TEST_F(PointerTest, AHandlerMayBeDestroyedDuringItsDrag) {
    Press(Middle);
    // The recorder goes with its button, so its record must not be read after this.
    button.Destroy();
    DragTo({30, 0});
    DragTo({60, 0});
    Release();
    EXPECT_THAT(HitsAt(Middle), testing::IsEmpty());
}

TEST_F(PointerTest, AnImmediateButtonTakesItsPressFromTheCanvasUnderIt) {
    struct Overlay : Component {
        // Immediate rects count y from the top: on a screen 1280 high, 600 to 630 becomes 650 to
        // 680 for the pointer. A press at 665 is therefore on this button and one at 645 just
        // below it, where letting go at 655 does not count as a click.
        void OnUpdate() override { clicks += ImmediateGui::Button({340, 600, 40, 30}, "Logs"); }
        int clicks = 0;
    };
    const auto& overlay = root.AddChild("Overlay").Add<Overlay>();
    Step();

    Press({360, 665});
    Release();
    Step();
    EXPECT_EQ(overlay.clicks, 1);
    EXPECT_EQ(recorder.Take(), "");

    Press({360, 645});
    MoveMouse({360, 655}, false);
    EXPECT_EQ(overlay.clicks, 1);
    EXPECT_EQ(recorder.Take(), "down up ");
}

TEST_F(PointerTest, ATextFieldTakesKeysOnlyWhileItHasTheFocus) {
    auto& box = AddTarget(screen, "Field", {0, 300}, {200, 80});
    auto& field = box.Add<TextField>();
    field.label = box.AddRect("Text").Add<Label>();
    field.characterLimit = 3;
    const Heard changes(field.OnValueChanged);
    const auto type = [&](std::string text, std::set<Key> keys = {}) {
        input.typedText = std::move(text);
        input.heldKeys = std::move(keys);
        Step();
        input.typedText.clear();
    };

    type("x");
    Press(Middle + Vector2(0, 300));
    Release();
    // The limit counts characters and not bytes: é takes two bytes in UTF-8 and still fits as the
    // third. Backspace then removes it whole.
    type("12é4");
    EXPECT_EQ(field.Text(), "12é");
    type("", {Key::Backspace});
    Press(Middle);
    type("y");
    EXPECT_EQ(field.label->Text(), "12");
    // One change for the typed text and one for Backspace; the x before the focus and the y after
    // it add none.
    EXPECT_EQ(changes.Count(), 2);
}

class ScrollViewTest : public CanvasFixture {
protected:
    ScrollViewTest() {
        // With anchor and pivot both at the top, an anchored y of 0 shows the start of the
        // content, and y grows as it scrolls on.
        content.SetAnchor(anchor::Top).SetPivot(anchor::Top);
        view.content = content;
    }

    /// Holds the pointer at the end.
    void Swipe(Vector2 step, int frames) {
        Press(Middle);
        for (int i = 1; i <= frames; ++i) MoveMouse(Middle + step * float(i), true);
    }

    ScrollView& view = screen.AddRect("List", {}, {400, 400}).Add<ScrollView>();
    RectObject& content = view.Object().AddRect("Content", {}, {400, 4400});
};

TEST_F(ScrollViewTest, FollowsADragAlongItsAxisAndGlidesToRestWhileTheGameIsPaused) {
    Time::SetScale(0);
    Swipe({20, 20}, 11);
    // The first of the 11 steps goes into starting the drag, so the content follows 10 steps of
    // 20. It can scroll 4400 - 400 = 4000, hence 1 - 200 / 4000 = 0.95. The sideways part of the
    // swipe is dropped.
    EXPECT_THAT(content.AnchoredPosition(), IsNear(0, 200));
    EXPECT_FLOAT_EQ(view.VerticalNormalizedPosition(), 0.95f);

    Release();
    Wait(5);
    const Vector2 rest = content.AnchoredPosition();
    EXPECT_GT(rest.y, 500);
    Step();
    EXPECT_EQ(content.AnchoredPosition(), rest);
}

TEST_F(ScrollViewTest, ResistsAPullBeyondItsEndAndSpringsBackAtAnyFrameRate) {
    for (const float seconds : {1.0f / 120, 0.1f}) {
        input.seconds = seconds;
        Swipe({0, -20}, 11);
        // A free drag would have reached -200; the pull past the end moves the content by less.
        EXPECT_THAT(content.AnchoredPosition().y, testing::AllOf(testing::Lt(-50), testing::Gt(-150)));
        EXPECT_GT(view.VerticalNormalizedPosition(), 1);
        Release();
        Wait(1.5f);
        EXPECT_THAT(content.AnchoredPosition(), IsNear(0, 0));
    }
}

TEST_F(ScrollViewTest, JumpsToANormalizedPositionAndLeavesShortContentInPlace) {
    Step();
    view.SetVerticalNormalizedPosition(0.25f);
    // 0 is the bottom and 1 the top, so 0.25 lies (1 - 0.25) * 4000 = 3000 down.
    EXPECT_THAT(content.AnchoredPosition(), IsNear(0, 3000));

    // Content shorter than the view has nothing to scroll, so it returns to 0 whatever position is
    // asked for.
    content.SetSize({400, 100});
    view.SetNormalizedPosition({0, 0});
    Wait(1);
    EXPECT_THAT(content.AnchoredPosition(), IsNear(0, 0));
}

}  // namespace
}  // namespace engine
