/*
 * Checks how currency amounts reach the screen: a view that counts towards a new amount, a counter
 * that follows a balance, and a row that shows a price. The first fixture builds a bare view with
 * its label and fixes the frame time, so the text after a given number of frames can be worked out
 * exactly. The wallet tests start the whole game and use its own counter and currency settings.
 */
#include "content/kit/Kit.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "foundation/currency/AdaptivePriceView.h"
#include "foundation/currency/AdaptivePriceViewItem.h"
#include "foundation/currency/CurrenciesConfig.h"
#include "foundation/currency/CurrencyViewMono.h"
#include "level/CurrencyController.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"
#include "ui/windows/UI.h"

namespace {

using testing::ElementsAre;

class CurrencyViewTest : public EngineTest {
protected:
    CurrencyViewTest() {
        view.textField = label;
        view.SetText(100);
        // A sixteenth of a second is exact in binary, so 16 frames make one second without
        // rounding.
        input.seconds = 0.0625f;
        Step();
    }

    // A parent above the view, so that a test can hide the view without switching off the view's
    // own object.
    SceneObject& panel = root.AddRect("Panel");
    CurrencyView& view = panel.AddRect("View").Add<CurrencyView>();
    engine::Label& label = view.Object().AddRect("Text").Add<engine::Label>();
    int completions = 0;
    const Callback complete = [this] { ++completions; };
};

TEST_F(CurrencyViewTest, CountsOnRealTimeAndCallsBackAtTheEnd) {
    Time::SetScale(0);
    view.SetText(36, 1, complete);
    // The way from 100 to 36 is 64, or 4 a frame. The first step comes with the call itself, so
    // seven more frames make 8 * 4 = 32 and show 68.
    EXPECT_EQ(label.Text(), "96");
    Step(7);
    EXPECT_EQ(label.Text(), "68");
    EXPECT_EQ(completions, 0);
    Wait(1);
    EXPECT_EQ(label.Text(), "36");
    EXPECT_EQ(completions, 1);
}

TEST_F(CurrencyViewTest, ASecondCountStartsFromTheFirstOnesTargetAndDropsItsCallback) {
    view.SetText(1000, 1, complete);
    view.SetText(1016, 1);
    // 1000 + 16 / 16 = 1001. Starting from the amount then on show would give a far smaller
    // number.
    EXPECT_EQ(label.Text(), "1001");
    Wait(2);
    EXPECT_EQ(completions, 0);
}

TEST_F(CurrencyViewTest, ACountEndsOnTheExactAmount) {
    view.SetText(1'000'000'000'000);
    // A 32-bit float near this amount moves in steps of 65536, so the last text has to come from
    // the target itself and not from the sum of the steps.
    view.SetTextAnimated(7);
    Wait(1);
    EXPECT_EQ(label.Text(), "7");
}

TEST_F(CurrencyViewTest, AHiddenViewShowsTheEndAtOnce) {
    label.SetEnabled(false);
    view.SetText(5, 1, complete);
    EXPECT_EQ(label.Text(), "5");

    label.SetEnabled(true);
    panel.SetActive(false);
    view.SetText(6, 1, complete);
    EXPECT_EQ(label.Text(), "6");
    // Both hidden counts still call back, once each, so a caller waiting for the end is not left
    // hanging.
    EXPECT_EQ(completions, 2);
}

using WalletViewsTest = GameTest;

TEST_F(WalletViewsTest, TheCounterFollowsTheBalanceWhileItIsEnabled) {
    Start();
    auto& counter = Get<CurrencyViewMono>();
    auto& balance = *counter.GetCurrency();
    balance.Set(100);
    balance.Reduce(30);
    Wait(0.5f);
    EXPECT_EQ(counter.textField->Text(), "70");

    balance.Add(30);
    // Disabled in the middle of its count to 100, the counter also misses the new balance and has
    // to read it again when enabled. The later wait shows that the old count does not resume and
    // overwrite it.
    counter.SetEnabled(false);
    balance.Set(12'000);
    counter.SetEnabled(true);
    EXPECT_EQ(counter.textField->Text(), "12K");
    Wait(0.5f);
    EXPECT_EQ(counter.textField->Text(), "12K");
}

TEST_F(WalletViewsTest, EveryFillReplacesTheRow) {
    Start();
    auto& row = kit::PriceView(UI::Instance->Content(), {0, 0}, {300, 50});
    const auto texts = [&] {
        Step();
        std::vector<std::string> all;
        for (const auto* item : row.content->FindAllInChildren<AdaptivePriceViewItem>())
            all.push_back(item->text->Text());
        return all;
    };
    const Price price{{CurrencyId::Gems, 12'000}, {CurrencyId::Experience, 5}};

    row.FillNoIconWithExperience(price);
    // The match is on the full list, so an item left from an earlier fill would fail the checks
    // below.
    EXPECT_THAT(texts(), ElementsAre("<sprite=2>12K", "<sprite=3>5"));
    row.FillNoIcon(price);
    EXPECT_THAT(texts(), ElementsAre("<sprite=2>12K"));
    row.FillWithPrefix(price, "+");
    // This fill leaves the sprite tag out of the text and shows the currency through the item's
    // icon instead.
    EXPECT_THAT(texts(), ElementsAre("+12K"));
    EXPECT_EQ(row.content->GetInChildren<AdaptivePriceViewItem>().icon->GetSprite(),
              CurrencyController::Instance->Config().IconOf(CurrencyId::Gems));
}

}  // namespace
