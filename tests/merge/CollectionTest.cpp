/*
 * Drives the collection window as a player does: its tabs for candies, drinks and themes, the
 * cells on them, upgrades paid with a video, and swipes between pages. Taps and drags are made at
 * the pixels where the cells and pages stand, so the helpers wait for animations to end before the
 * next input. Menu numbers count from 1, while cell indices and the menus array count from 0.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/ScrollView.h"
#include "level/Level.h"
#include "level/LevelController.h"
#include "level/destroyables/DestroyablesGenerator.h"
#include "level/themes/ThemesManager.h"
#include "merge/BoardTest.h"
#include "merge/collection/CollectionMenu.h"
#include "merge/collection/CollectionWindow.h"
#include "merge/swipe/GlidraMenu.h"
#include "merge/swipe/GlidraMenuHeader.h"
#include "screens/MainMenu.h"

namespace {

using Page = CollectionWindow::Page;
using State = CollectionItem::State;

class CollectionTest : public BoardTest {
protected:
    void Open(std::string_view tab) {
        Tap("Collection");
        Wait(0.5f);
        Tap(tab);
        Wait(1);
    }

    GlidraMenu& Menu() const { return Get<GlidraMenu>(); }
    CollectionMenu& PageOf(Page page) const { return *Get<CollectionWindow>().collectionMenus[page]; }
    // The index is checked by at, which throws when the page has fewer cells.
    CollectionItem& CellOf(Page page, int index) const { return *PageOf(page).CurrentItems().at(index); }

    void TapCell(Page page, int index) {
        TapAt(PixelOf(CellOf(page, index).Object().Position()));
        Wait(0.5f);
    }

    /// From the middle of the pages: a slow drag, and then one last movement.
    void Swipe(Vector2 drag, Vector2 lastMovement) {
        const Vector2 from = Vector2(options.screenSize) * 0.5f;
        Press(from);
        MoveTo(from + drag);
        // Made in a single frame right before the release, so its length is the speed with which
        // the finger leaves the screen.
        input.mousePosition += lastMovement;
        Step();
        Release();
        Wait(1.5f);
    }
};

TEST_F(CollectionTest, ADiscoveredDrinkOpensItsCellAndIsUpgradedForAVideo) {
    // Two drinks of level 16 merge into one of level 17. Past the 12 drinks the count begins
    // again, 17 - 12 = 5, which joins the four opened by the fixture.
    Play({{0, 16}, {1, 16}});
    Move(0, 1);
    Tap("CLAIM");
    Tap("Home");
    Open("DRINKS");
    EXPECT_TRUE(Sees("5/12")) << "level 17 counts as the fifth drink";
    // Index 5 is the sixth drink, still undiscovered, so its cell offers no upgrade.
    TapCell(Page::Drinks, 5);
    EXPECT_FALSE(CanPress("UPGRADE"));

    TapCell(Page::Drinks, 4);
    WatchVideo("UPGRADE");
    EXPECT_TRUE(Board().IsItemUpgraded(5));
    EXPECT_EQ(CellOf(Page::Drinks, 4).CurrentState(), State::Upgraded);
    EXPECT_FALSE(CanClick("UPGRADE"));
    EXPECT_TRUE(CanPress("UPGRADED")) << "the button says what has been done";

    // The viewer has to be closed before another cell can be tapped.
    Tap("CloseViewer");
    Wait(0.3f);
    // Another opened drink still has its upgrade on offer: the video paid for the fifth alone.
    TapCell(Page::Drinks, 0);
    EXPECT_TRUE(CanClick("UPGRADE"));
}

TEST_F(CollectionTest, CandiesOpenWithTheLevelAndPayDoubleOnceUpgraded) {
    Start();
    LevelController::Instance->LoadNextLevel();
    Open("CANDIES");
    // Four of 20 are open on this level, so index 3 is the last unlocked cell and index 4 the
    // first locked one.
    EXPECT_TRUE(Sees("4/20"));
    EXPECT_EQ(CellOf(Page::Candies, 3).CurrentState(), State::Unlocked);
    EXPECT_EQ(CellOf(Page::Candies, 4).CurrentState(), State::Locked);

    TapCell(Page::Candies, 1);
    EXPECT_TRUE(Sees("+32"));
    WatchVideo("UPGRADE");
    // The upgrade doubles the shown reward at once, from 32 to 64.
    EXPECT_TRUE(Sees("+64"));
    EXPECT_TRUE(Get<DestroyablesGenerator>().IsItemUpgraded(CellOf(Page::Candies, 1).Id()));
    EXPECT_EQ(CellOf(Page::Candies, 1).CurrentState(), State::Upgraded);
}

TEST_F(CollectionTest, OnlyAnOpenedThemeIsAppliedAndTheBackKeyLeaves) {
    Preset("ThemesManager.opened", "[0, 1]");
    Start();
    Open("THEMES");
    TapCell(Page::Themes, 1);
    // Theme 2 is not opened, so this tap must leave theme 1, applied by the tap before, in place.
    TapCell(Page::Themes, 2);
    EXPECT_EQ(ThemesManager::Instance->CurrentTheme().id, 1);

    input.heldKeys = {engine::Key::Back};
    Step();
    EXPECT_TRUE(Get<MainMenu>().IsOpen());
}

TEST_F(CollectionTest, SwipesTurnPagesByTheirLastMovement) {
    Start();
    Open("CANDIES");
    // The rows build on each other: each swipe starts from the page the previous one ended on.
    // Dragging left goes forward. A last movement of 50 pixels turns one page and one of 210 turns
    // two, as far as there are pages; a slow release turns only after a long drag, and a mostly
    // vertical one does not turn.
    const struct {
        const char* what;
        Vector2 drag;
        Vector2 lastMovement;
        int page;
    } swipes[] = {
        {"a short, slow drag", {-60, 0}, {-3, 0}, 1},
        {"a drag that ends upward", {-60, 0}, {-10, 40}, 1},
        {"a pull beyond the start", {90, 0}, {30, 0}, 1},
        {"a flick", {-30, 0}, {-50, 0}, 2},
        {"a fast flick stops at the end", {-30, 0}, {-210, 0}, 3},
        {"a fast flick goes two pages", {30, 0}, {210, 0}, 1},
        {"a long, slow drag", {-265, 0}, {-3, 0}, 2},
    };
    for (const auto& swipe : swipes) {
        SCOPED_TRACE(swipe.what);
        Swipe(swipe.drag, swipe.lastMovement);
        // Three pages lie at 0, 0.5 and 1 of the scroll range, so page 2 gives 0.5 x (2 - 1) =
        // 0.5.
        EXPECT_NEAR(Menu().ScrollRectNormalizedPosition(), 0.5 * (swipe.page - 1), 0.002);
        for (int page = 1; page <= 3; ++page) {
            EXPECT_EQ(Menu().menus[page - 1].header->IsHighlighted(), page == swipe.page);
        }
    }

    // The last row left the drinks page open. A vertical drag scrolls its list down from 1, the
    // top, and does not turn the page.
    Swipe({0, 80}, {0, 0});
    EXPECT_EQ(Menu().GetCurrentMenuNumber(), 2);
    EXPECT_LT(PageOf(Page::Drinks).scrollRect->VerticalNormalizedPosition(), 0.9f);
    EXPECT_FALSE(CanPress("UPGRADE")) << "a drag across a cell is no tap";
}

TEST_F(CollectionTest, AMovingStripFollowsThePagesAndFadesFarHeaders) {
    Start();
    Open("CANDIES");
    Menu().SetFreezeHeaders(false);
    Menu().SetFadeHeaders(true);
    // From the first page the third header is two places away: it is fully faded and must not take
    // taps while unseen.
    const auto& third = Menu().menus[2].header->Object().Get<engine::CanvasGroup>();
    EXPECT_NEAR(third.Alpha(), 0, 0.001);
    EXPECT_FALSE(third.IsInteractable());

    const auto added = Menu().AddMenu("MORE");
    Menu().SetMenusOrientation(GlidraMenu::MenusOrientations::Vertical);
    // Set up before the click, so that the change cannot be missed.
    engine::Heard arrived(Menu().OnMenuChanged);
    // The added menu is the fourth, and headers are numbered from 1.
    Menu().HeaderClickHandler(4);
    ASSERT_TRUE(WaitUntil([&] { return bool(arrived); }, 3));
    const auto middle = PixelOf(Menu().MenusScrollRect().Viewport().Position());
    EXPECT_LT(glm::distance(PixelOf(added.menu->Position()), middle), 1);
    // Only x is compared, because the header strip lies at another height than the pages.
    EXPECT_NEAR(PixelOf(added.header->Object().Position()).x, middle.x, 1);
}

}  // namespace
