/*
 * Measures texts and drawing order in the scene as it is laid out, without comparing pictures. One
 * test opens small windows in turn and passes each to ExpectTidy, which checks text size and the
 * distance to buttons. The other collects covers and currency counters and checks for each pair
 * that the counter is drawn later. Both work on active objects after waits, since a window that is
 * still moving or closed would give other results.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "foundation/currency/CurrencyViewMono.h"
#include "merge/BoardTest.h"
#include "merge/collection/CollectionItemWindow.h"
#include "merge/collection/CollectionMenu.h"
#include "merge/collection/CollectionWindow.h"
#include "screens/quests/QuestsSidePanel.h"
#include "services/shop/IAPManager.h"
#include "services/shop/IAPShopPopup.h"
#include "services/shop/NeedMoreMoneyPopup.h"
#include "ui/buttons/BaseButton.h"
#include "ui/tutorial/TutorialViewMask.h"

namespace {

/// What the interface's rules promise of every screen, checked where a player meets it.
class ScreenLooksTest : public BoardTest {
protected:
    struct Text {
        // Starts at the largest float, so the first text found replaces it; a root without visible
        // text keeps it and passes the size check.
        float size = std::numeric_limits<float>::max();
        std::string text;
    };

    /// The smallest text in sight under the object, in canvas units.
    static Text SmallestText(const SceneObject& root) {
        Text smallest;
        for (const auto* label : root.FindAllInChildren<engine::Label>()) {
            if (!label->Object().IsActiveInScene() || label->Text().empty()) continue;
            const auto& canvas = engine::Canvas::Of(label->Object())->Object();
            // The ratio of the scales turns the font size into canvas units: a size of 40 in an
            // object at half its canvas's scale counts as 20, under the 24 required.
            const float size = label->FittedFontSize() * label->Object().WorldScale().y / canvas.WorldScale().y;
            if (size < smallest.size) smallest = {size, label->Text()};
        }
        return smallest;
    }

    /// A local rectangle of an object, in screen pixels.
    static engine::Rectangle OnScreen(const SceneObject& object, const engine::Rectangle& local) {
        const auto& canvas = *engine::Canvas::Of(object);
        const Vector2 a = canvas.LocalToScreen(object, local.min);
        const Vector2 b = canvas.LocalToScreen(object, local.max);
        // The conversion may turn an axis round, so the corners are sorted again to keep min below
        // max.
        return {glm::min(a, b), glm::max(a, b)};
    }

    /// Texts that are not a button's own keep this many units from every button.
    static void ExpectClearOfButtons(const SceneObject& root) {
        constexpr float Gap = 6;
        // The rectangles are in pixels, so the gap in units is converted before it is added to
        // them.
        const float gap = Gap * engine::Canvas::PixelsPerUnit();
        for (const auto* label : root.FindAllInChildren<engine::Label>()) {
            if (!label->Object().IsActiveInScene() || label->Text().empty()) continue;
            // A button's own caption lies on its face and would fail against it.
            if (label->Object().FindInParents<BaseButton>()) continue;
            const auto text = OnScreen(label->Object(), label->TextBounds());
            for (const auto* button : root.FindAllInChildren<BaseButton>()) {
                if (!button->Object().IsActiveInScene()) continue;
                const auto face = OnScreen(button->Object(), button->Rect().LocalRect());
                // One free side is enough. With a gap of 6 pixels, a text that ends at x = 100 is
                // apart from a face that begins at 106; at 105 it must be clear on another side.
                const bool isApart = text.max.x + gap <= face.min.x || face.max.x + gap <= text.min.x ||
                                     text.max.y + gap <= face.min.y || face.max.y + gap <= text.min.y;
                EXPECT_TRUE(isApart) << "\"" << label->Text() << "\" touches " << button->Object().Path();
            }
        }
    }

    void ExpectTidy(const SceneObject& root) {
        const auto smallest = SmallestText(root);
        EXPECT_GE(smallest.size, 24) << root.Name() << ": \"" << smallest.text << "\"";
        ExpectClearOfButtons(root);
    }
};

TEST_F(ScreenLooksTest, TheSmallWindowsWriteAtLeast24UnitsHighAndClearOfTheirButtons) {
    Play();
    Tap("BuyCells");
    Wait(0.5f);
    // Stops here if the popup did not come up, since the checks below would then measure a closed
    // window.
    ASSERT_TRUE(Sees("Not enough")) << DescribeScreen();
    ExpectTidy(IAPManager::Instance->NeedMoreMoneyPopup()->Object());
    Tap("CloseNeedMore");

    Tap("Quests");
    Wait(0.5f);
    ExpectTidy(*Get<QuestsSidePanel>().questsView);
    Tap("HideQuests");

    Tap("Home");
    Wait(0.5f);
    Tap("Shop");
    Wait(0.5f);
    Tap("ShopFree");
    Wait(1);
    // The last digit is left open because the countdown runs on while the test waits.
    ASSERT_TRUE(Sees("05:59:5")) << DescribeScreen();
    ExpectTidy(IAPManager::Instance->ShopPopup()->Object());
    Tap("CloseShop");
    Wait(0.5f);

    Tap("Collection");
    Wait(0.5f);
    Tap("DRINKS");
    Wait(1);
    // The cells are looked up after the tab has opened, and at(0) throws if it lists none.
    const auto& cell = *Get<CollectionWindow>().collectionMenus[CollectionWindow::Drinks]->CurrentItems().at(0);
    TapAt(PixelOf(cell.Object().Position()));
    Wait(0.5f);
    ExpectTidy(Get<CollectionItemWindow>().Object());
}

/// Depth first is the order in which a canvas draws; a canvas of a higher order comes after all of this one.
bool IsDrawnAfter(const SceneObject& above, const SceneObject& below, const std::vector<engine::Image*>& order) {
    const auto& aboveCanvas = *engine::Canvas::Of(above);
    const auto& belowCanvas = *engine::Canvas::Of(below);
    // Across canvases the sort order alone decides, and equal orders count as not drawn after.
    // Within one canvas the place of each object's first image in the list decides.
    if (&aboveCanvas != &belowCanvas) return aboveCanvas.sortOrder > belowCanvas.sortOrder;
    const auto indexOf = [&](const SceneObject& object) {
        return std::ranges::find(order, object.FindInChildren<engine::Image>()) - order.begin();
    };
    return indexOf(above) > indexOf(below);
}

TEST_F(ScreenLooksTest, TheCountersStayOverEveryCover) {
    Start();
    const auto& root = Game().GetScene().Root();
    // Serves twice: as the source of the covers and as the drawing order that IsDrawnAfter
    // searches, so it has to be the list of the whole scene.
    const auto images = root.FindAllInChildren<engine::Image>();

    std::vector<const SceneObject*> covers;
    for (const auto* image : images) {
        const auto* canvas = engine::Canvas::Of(image->Object());
        // An advert fills the phone's screen, as it would over any app.
        const bool isAdvert = image->Object().Path().starts_with("StandIns/AdCard");
        // Covers are found by their object's name, and an image without a canvas is passed over.
        if (canvas && canvas->IsOnScreen() && image->Object().Name() == "Backdrop" && !isAdvert) {
            covers.push_back(&image->Object());
        }
    }
    for (const auto* mask : root.FindAllInChildren<TutorialViewMask>()) covers.push_back(&mask->Object());
    // Guards the loops below: if the backdrops were renamed, an empty list would pass without
    // checking a thing.
    ASSERT_GT(covers.size(), 10u);

    const auto counters = root.FindAllInChildren<CurrencyViewMono>();
    ASSERT_EQ(counters.size(), 2u);
    for (const auto* counter : counters) {
        for (const auto* cover : covers) {
            EXPECT_TRUE(IsDrawnAfter(counter->Object(), *cover, images))
                << counter->Object().Path() << " under " << cover->Path();
        }
    }
}

}  // namespace
