/*
 * Follows the offers that come up around the merge board: the window for a new or upgraded drink,
 * the pocket's queue, the ghosts that a video turns into drinks, and the fireworks. Tests press
 * buttons by name or caption and wait out the timers, while those about overlap project
 * rectangles, sprites and particles to screen pixels and compare them there. A ghost is not among
 * the board's items but does occupy the first free cell, so the cells expected in these tests
 * depend on where it stands.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "level/Level.h"
#include "level/layouts/LevelsGenerator.h"
#include "merge/BoardTest.h"
#include "merge/ghost/DrinkAdProducer.h"
#include "merge/ghost/GhostDrinkAd.h"
#include "merge/pocket/Pocket.h"
#include "screens/rateus/RateUsManager.h"
#include "screens/rateus/RateUsPopup.h"
#include "ui/effects/ParticlesController.h"

namespace {

class OffersTest : public BoardTest {
protected:
    // Empty when there is no ghost. The search is made anew on each call, so the result follows
    // the ghost's coming and going.
    Ref<GhostDrinkAd> Ghost() const { return Board().Object().FindInChildren<GhostDrinkAd>(); }

    void SpawnGhost() {
        Get<DrinkAdProducer>().SpawnGhostDrink();
        Step(2);
    }
};

TEST_F(OffersTest, ANewDrinkIsCelebratedOnceWithAnotherForAVideo) {
    Play({{0, 4}, {1, 4}, {2, 4}});
    Move(1, 0);
    EXPECT_TRUE(Sees("NEW LEVEL 5 DRINK UNLOCKED!")) << DescribeScreen();
    WatchVideo("GET +1 LEVEL 4");
    // The merge emptied cell 1, and the drink earned with the video lands there.
    EXPECT_EQ(Drinks(), (Levels{{0, 5}, {1, 4}, {2, 4}}));
    EXPECT_FALSE(CanClick("GET +1 LEVEL 4"));

    Tap("CLAIM");
    Wait(0.5f);
    Move(1, 2);
    EXPECT_EQ(Drinks(), (Levels{{0, 5}, {2, 5}}));
    EXPECT_FALSE(Window().IsOpen());
}

/// Where the fireworks' sparks are on the screen.
std::vector<Vector2> SparkPixels() {
    const auto& fireworks = ParticlesController::Instance->GetFireworks().Object();
    std::vector<Vector2> pixels;
    // Sparks are gathered from two systems, the one on the fireworks' own object and the one on
    // its first child.
    const std::array<const SceneObject*, 2> systems{&fireworks, fireworks.Children().at(0)};
    for (const auto* object : systems) {
        for (const auto& particle : object->Get<engine::ParticleSystem>().Particles())
            pixels.emplace_back(engine::Camera::Main().WorldToScreenPoint(particle.position));
    }
    return pixels;
}

engine::Rectangle PixelsOf(const engine::Label& label) {
    const auto& canvas = *engine::Canvas::Of(label.Object());
    const auto box = label.Rect().LocalRect();
    const auto one = canvas.LocalToScreen(label.Object(), box.min);
    const auto other = canvas.LocalToScreen(label.Object(), box.max);
    // The corners may swap on the way to the screen, so the smaller and the larger coordinates are
    // sorted out again for Contains.
    return {glm::min(one, other), glm::max(one, other)};
}

TEST_F(OffersTest, TheFireworksOfANewDrinkStayOffItsTextsAndEndWithItOrUnderAPopup) {
    Play({{0, 4}, {1, 4}});
    Move(1, 0);
    ASSERT_TRUE(Window().IsOpen());
    const std::vector texts{PixelsOf(*Window().headerText), PixelsOf(*Window().upgradeButtonInfoText)};
    int sparks = 0;
    int sparksOverText = 0;
    // Up to the last bursts.
    for (int frame = 0; frame < 100; frame += 5) {
        Step(5);
        for (const auto pixel : SparkPixels()) {
            ++sparks;
            sparksOverText += std::ranges::any_of(texts, [=](const auto& text) { return text.Contains(pixel); });
        }
    }
    EXPECT_GT(sparks, 0);
    EXPECT_EQ(sparksOverText, 0);

    // A quick claim opens the board's window, which puts out the bursts that still fly.
    ASSERT_FALSE(SparkPixels().empty());
    Tap("CLAIM");
    Step(2);
    EXPECT_TRUE(SparkPixels().empty());

    ParticlesController::Instance->GetFireworks().StartFireworks();
    Wait(0.3f);
    ASSERT_FALSE(SparkPixels().empty());
    RateUsManager::Instance->Popup()->Show();
    Step(2);
    EXPECT_TRUE(SparkPixels().empty());
}

TEST_F(OffersTest, TheUpgradeIsOfferedOnlyAfterItsCooldown) {
    options.configOverrides["DrinkUpgradeProposer"] = R"({"cooldown": 5})";
    Play({{0, 1}, {1, 1}, {2, 1}, {3, 1}});
    Move(1, 0);
    // The first merge comes before the 5 seconds are over and the second after them, so the second
    // brings the offer.
    EXPECT_FALSE(Window().IsOpen());
    Wait(5);
    Move(3, 2);
    EXPECT_TRUE(Sees("UPGRADE DRINK"));
    WatchVideo("UPGRADE");
    EXPECT_TRUE(Window().upgradeIndicator->Object().IsActive());
    EXPECT_FALSE(CanClick("UPGRADE"));
    Tap("SKIP");
    Wait(0.5f);
    EXPECT_TRUE(Get<HUD>().IsOpen());

    Restart();
    EXPECT_TRUE(Board().IsItemUpgraded(2));
    // The offer came with the merge in cell 2, yet the arrow shows in cell 0: the upgrade belongs
    // to level 2 and not to a single drink.
    EXPECT_TRUE(dynamic_cast<Drink&>(ItemAt(0)).upgradeIcon->Object().IsActive());
}

TEST_F(OffersTest, ANewDrinkPutsTheUpgradeOfferOffForAWholeCooldown) {
    options.configOverrides["DrinkUpgradeProposer"] = R"({"cooldown": 20})";
    Play({{0, 4}, {1, 4}, {2, 1}, {3, 1}, {5, 1}, {6, 1}});
    // An offer is due by now, but the new level 5 drink takes its place and starts the 20 seconds
    // anew. That is why the merge right after the claim opens nothing.
    Wait(21);
    Move(1, 0);
    ASSERT_TRUE(Sees("NEW LEVEL 5 DRINK UNLOCKED!")) << DescribeScreen();
    Tap("CLAIM");
    Wait(0.5f);
    Move(3, 2);
    EXPECT_FALSE(Window().IsOpen()) << DescribeScreen();

    Wait(20);
    Move(6, 5);
    EXPECT_TRUE(Sees("UPGRADE DRINK")) << DescribeScreen();
}

TEST_F(OffersTest, ThePocketGivesItsDrinksInOrderWhileThereIsRoom) {
    auto drinks = FullBoard();
    drinks.erase(4);
    Preset("Picket_0", "[6, 2]");
    Play(drinks);
    Tap("Pocket");
    Wait(0.5f);
    EXPECT_EQ(ItemAt(4).Level(), 6);
    EXPECT_TRUE(Sees("NEW LEVEL 6 DRINK UNLOCKED!"));
    // The level 2 drink still waits in the pocket, as the first one took the only free cell.
    // Merging cell 1 into cell 0 makes room for it later.
    EXPECT_TRUE(CanPress("NO FREE CELLS") && !CanClick("NO FREE CELLS"));
    Tap("CLAIM");

    Restart();
    EnterLevel();
    Tap("Pocket");
    Wait(0.5f);
    EXPECT_TRUE(Sees("NO FREE CELLS"));
    Move(1, 0);
    Tap("Pocket");
    Wait(0.5f);
    EXPECT_EQ(ItemAt(1).Level(), 2);
    EXPECT_FALSE(CanPress("Pocket"));
    ExpectBoardAtRest();
}

TEST_F(OffersTest, ADrinkTakenOutOfThePocketOutlivesAKill) {
    Preset("Picket_0", "[6, 2]");
    Play();
    Tap("Pocket");
    Wait(0.5f);
    // Started again without quitting, as after a crash: only what the frame of the tap committed is there.
    Start();
    // Both records must have been saved, the board with the drink and the pocket without it. With
    // just one of them, the drink would be lost or doubled.
    EXPECT_EQ(Drinks(), (Levels{{0, 6}}));
    ASSERT_EQ(Board().GetPocket().ItemsQueue().size(), 1u);
    EXPECT_EQ(Board().GetPocket().ItemsQueue().front().level, 2);
}

TEST_F(OffersTest, GhostsComeAndGoFromTheThirdLevelOn) {
    // Equal ends fix the delay at 10 seconds, so a wait of 11 tells whether a ghost comes.
    options.configOverrides["DrinkAdProducer"] = R"({"spawnDelay": [10, 10]})";
    PresetLevel(2);
    Play();
    EXPECT_FALSE(WaitUntil([&] { return bool(Ghost()); }, 11));
    Quit();

    PresetLevel(3);
    Play();
    ASSERT_TRUE(WaitUntil([&] { return bool(Ghost()); }, 11));
    EXPECT_FALSE(CellAt(0).IsFree());
    // The ghost's body, above and to the right of the offer that it carries at its foot.
    Press(PixelOf(CellAt(0).Position() + Vector3(0.25f, 0.9f, -0.3f)));
    EXPECT_FALSE(Board().IsItemPicked());
    Release();
    Wait(8.1f);
    EXPECT_FALSE(Ghost());
    EXPECT_TRUE(CellAt(0).IsFree());
}

TEST_F(OffersTest, AVideoMakesAGhostADrinkLikeAnyOther) {
    Play({{1, 2}, {2, 3}});
    SpawnGhost();
    WatchVideo("GhostDrink");
    EXPECT_FALSE(Ghost());
    EXPECT_EQ(Drinks(), (Levels{{0, 2}, {1, 2}, {2, 3}}));
    Move(0, 1);
    EXPECT_EQ(Drinks(), (Levels{{1, 3}, {2, 3}}));
}

TEST_F(OffersTest, AGhostWhoseVideoIsLeftOrRefusedStillRunsOut) {
    Play();
    SpawnGhost();
    Tap("GhostDrink");
    ASSERT_TRUE(WaitUntil([&] { return Ads().Card().has_value(); }));
    // The countdown rests while the ad's card is up and goes on once it is closed.
    EXPECT_FALSE(Ghost()->IsCoolingDown());
    Ads().CloseCard();
    EXPECT_TRUE(WaitUntil([&] { return !Ghost(); }, 9));

    SpawnGhost();
    // The placement's name is read from the ghost itself, so the cap can be set only after it has
    // spawned.
    Game().GetStandIns().settings.ads.cappedPlacements = {Ghost()->videoButton->PlacementName()};
    Tap("GhostDrink");
    EXPECT_TRUE(WaitUntil([&] { return !Ghost(); }, 9));
    EXPECT_EQ(Drinks(), Levels{});
}

/// A round mark on the screen.
struct Disc {
    Vector2 center;
    float radius = 0;

    // Discs that merely touch do not overlap: radii 5 and 7 at a distance of 12 give false.
    bool Overlaps(const Disc& other) const { return glm::distance(center, other.center) < radius + other.radius; }
};

Disc DiscOf(const RectObject& rect) {
    const auto& canvas = *engine::Canvas::Of(rect);
    const auto box = rect.LocalRect();
    const auto one = canvas.LocalToScreen(rect, box.min);
    const auto other = canvas.LocalToScreen(rect, box.max);
    // Half the width serves as the radius, which suits a round mark: edges at x 100 and 140 give
    // 20. The absolute value covers corners that come out in reverse order.
    return {(one + other) / 2.0f, std::abs(other.x - one.x) / 2};
}

Disc DiscOf(const engine::SpriteRenderer& sprite) {
    const auto& camera = engine::Camera::Main();
    const Vector3 center = sprite.Object().Position();
    // Half the width is laid along the camera's right, so the sprite is measured as it faces the
    // screen. The projected length of this step is the radius in pixels at the sprite's depth.
    const Vector3 side = camera.Object().Rotation() * engine::axis::Right * (sprite.Size().x / 2);
    const Vector2 pixel(camera.WorldToScreenPoint(center));
    return {pixel, glm::distance(pixel, Vector2(camera.WorldToScreenPoint(center + side)))};
}

TEST_F(OffersTest, AGhostsOfferHidesNoBadgeNorArrowOfTheDrinksAroundIt) {
    // The ghost takes the only free cell, in the second row, with drinks behind it and at its sides.
    auto drinks = FullBoard();
    drinks.erase(6);
    Play(drinks);
    Board().UpgradeAllItems();
    Board().UpdateCurrentDrinkUpgrades();
    SpawnGhost();
    ASSERT_TRUE(Ghost());
    Wait(0.5f);

    const Disc offer = DiscOf(Ghost()->videoButton->Rect());
    std::vector<Ref<Item>> items = Board().Items();
    // The board's list leaves out the drink that the ghost carries. With it added, the badges
    // counted below must come to OpenCells.
    items.emplace_back(Ghost()->Object().GetInChildren<Drink>());
    int badges = 0;
    int arrows = 0;
    for (const auto& item : items) {
        const int cell = Board().GetGrid().GetIndex(item->GetCell());
        EXPECT_FALSE(offer.Overlaps(DiscOf(*item->levelText->Object().Parent()->AsRect()))) << "badge in cell " << cell;
        ++badges;
        const auto& arrow = *dynamic_cast<Drink&>(*item).upgradeIcon;
        // A hidden arrow cannot be covered. The count at the end makes sure that at most one was
        // skipped.
        if (!arrow.Object().IsActiveInScene()) continue;
        EXPECT_FALSE(offer.Overlaps(DiscOf(arrow))) << "arrow in cell " << cell;
        ++arrows;
    }
    EXPECT_EQ(badges, OpenCells);
    EXPECT_GE(arrows, OpenCells - 1);
}

TEST_F(OffersTest, ANewDrinkCelebratedDuringARoundKeepsTheBoardStillUntilBothAreOver) {
    const auto isRoundUnderWay = [] { return LevelsGenerator::Instance->CurrentLevel().IsRoundUnderWay(); };
    // Wherever the drinks stand, poured or back home, each is dragged onto another.
    const auto dragEveryDrink = [&] {
        const auto pixelOf = [&](const Ref<Item>& item) {
            return PixelOf(item->Object().Position() + Vector3(0, 0.9f, 0));
        };
        // A copy of the list, so a merge that slipped through could not change it while it is
        // walked.
        const auto drinks = Board().Items();
        for (std::size_t i = 0; i < drinks.size(); ++i)
            Drag(pixelOf(drinks[i]), pixelOf(drinks[(i + 1) % drinks.size()]));
    };

    // The window and the round can end in either order, and the board has to stay still until the
    // later of the two is over.
    for (const bool isClaimedDuringTheRound : {true, false}) {
        // Every level that a ghost can bring is new.
        Preset("MergeSystem.OpenedItems", "[1]");
        Play({{0, 1}, {1, 7}, {5, 1}, {6, 7}});
        const engine::Heard picked(Board().OnItemPicked);
        SpawnGhost();
        Tap("Start");
        ASSERT_TRUE(isRoundUnderWay());
        WatchVideo("GhostDrink");
        ASSERT_TRUE(Sees("DRINK UNLOCKED!")) << DescribeScreen();
        if (isClaimedDuringTheRound) {
            Tap("CLAIM");
            Wait(0.4f);
            ASSERT_TRUE(isRoundUnderWay());
            dragEveryDrink();
        } else {
            ASSERT_TRUE(WaitUntil([&] { return !isRoundUnderWay(); }, 10));
            dragEveryDrink();
            Tap("CLAIM");
        }
        ASSERT_TRUE(WaitUntil([&] { return !isRoundUnderWay() && CanClick("Start"); }, 10)) << DescribeScreen();
        EXPECT_EQ(picked.Count(), 0);
        ExpectBoardAtRest();

        // Once the window has faded out.
        Wait(0.5f);
        // Cells 0 and 5 hold the two level 1 drinks, so a board that is free again makes level 2
        // and reports one pick.
        Move(0, 5);
        EXPECT_EQ(picked.Count(), 1);
        EXPECT_EQ(ItemAt(5).Level(), 2);
        Quit();
    }
}

TEST_F(OffersTest, ARewardForAGhostThatHasGoneDoesNothing) {
    Play();
    SpawnGhost();
    Tap("GhostDrink");
    // Ends the ghost by hand while its video is still running, so that the reward finds no ghost
    // to turn into a drink.
    Ghost()->OnCooledDown();
    FinishVideo();
    EXPECT_EQ(Drinks(), Levels{});
}

}  // namespace
