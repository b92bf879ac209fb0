/*
 * Checks what destroyable objects do when popped: pay, blast their neighbours or turn into a box
 * on the merge board. It also checks which of them may appear at a level and how a refill shows
 * them. Tests enter a level, put an object from the catalogue at a chosen place and pop it.
 * Positions are given as a row and a slot within it, where slots count upwards.
 */
#include <set>

#include "engine/render/SpriteRenderer.h"
#include "level/LevelFixture.h"
#include "level/destroyables/Balloon.h"
#include "level/destroyables/Booster.h"
#include "level/destroyables/BoxDestroyable.h"
#include "level/destroyables/Candy.h"
#include "level/destroyables/Coin.h"
#include "merge/grid/Grid.h"

class DestroyablesTest : public LevelFixture {
protected:
    template <class T>
    static Prefab<Destroyable> Entry() {
        // The first entry of the type is taken. The result is used without a check, so the type
        // has to be in the catalogue.
        return *std::ranges::find_if(Catalogue().DestroyablePrefabs(),
                                     [](const auto& entry) { return bool(entry.template As<T>()); });
    }

    static Destroyable& Put(const Prefab<Destroyable>& object, Vector3 position) {
        return Catalogue().Spawn(object, Layout().Object(), position);
    }

    /// Sets a booster off at the fourth object of the middle row. Gives the five lines around it, top first.
    std::string BlastPattern(const Prefab<Destroyable>& booster) {
        // Fresh objects, so that nothing popped by an earlier blast shows in this pattern.
        Layout().RefillDestroyables(false);
        Step(2);
        Put(booster, RowAt(2)[3]->Object().Position()).Pop();

        std::string pattern;
        // Each group of five characters is one slot across the five rows, from slot 5 down to 1.
        // The booster sits in the middle of the third group, so a blast along one slot reads
        // "xxxxx" there.
        for (int slot = 5; slot >= 1; --slot) {
            for (int row = 0; row < 5; ++row) pattern += RowAt(row)[slot]->IsPopped() ? 'x' : '.';
            pattern += ' ';
        }
        return pattern;
    }
};

TEST_F(DestroyablesTest, AnUpgradeDoublesCandiesAndCoinsButNotBalloonsAndIsKept) {
    Enter(21, {});
    auto& wallet = *CurrencyController::Instance;
    for (const auto& [entry, factor] : {std::pair{Entry<Balloon>(), 1u}, {Entry<Candy>(), 2u}, {Entry<Coin>(), 2u}}) {
        // Upgraded twice on purpose: the id must be saved once only, and the reward must double
        // only once.
        Catalogue().UpgradeItem(entry->Id());
        Catalogue().UpgradeItem(entry->Id());
        wallet.SetCollectedGoldPerRound(0);
        Ref object = Put(entry, {0, 2, 0});
        object->Pop();
        // A second pop must not pay again, which the total below would show.
        object->Pop();
        EXPECT_EQ(wallet.CollectedGoldPerRound(), entry->Reward() * factor);
        Wait(0.3f);
        EXPECT_FALSE(object);
    }
    // An unknown id is ignored, so three saved ids remain after the restart.
    Catalogue().UpgradeItem(999);

    Restart();
    EXPECT_EQ(platform::Saves().Get<std::vector<int>>("upgradedItemsIds").size(), 3u);
    EXPECT_TRUE(dynamic_cast<Candy&>(Put(Entry<Candy>(), {})).upgradeIcon->Object().IsActive());
    EXPECT_FALSE(Catalogue().IsItemUpgraded(999));
    EXPECT_FALSE(Catalogue().AreAllOpenedItemsUpgraded());
    Catalogue().UpgradeAllItems();
    EXPECT_TRUE(Catalogue().AreAllOpenedItemsUpgraded());
}

TEST_F(DestroyablesTest, EachBoosterBlastsItsOwnShapeAndSparesGifts) {
    // Five objects to a row, so the top line is the gifts.
    Enter(2, {});
    EXPECT_EQ(BlastPattern(Entry<Bomb>()), "..... .xxx. .xxx. .xxx. ..... ");
    EXPECT_EQ(BlastPattern(Entry<Rocket>()), "..... ..... xxxxx ..... ..... ");
    EXPECT_EQ(BlastPattern(Entry<Star>()), "..... .x.x. ..x.. .x.x. x...x ");

    Catalogue().UpgradeItem(Entry<Bomb>()->Id());
    // Upgraded, the bomb reaches two lines each way instead of one. The top line is within reach,
    // but the gifts there stay.
    EXPECT_EQ(BlastPattern(Entry<Bomb>()), "..... xxxxx xxxxx xxxxx xxxxx ");
}

TEST_F(DestroyablesTest, ABlastSetsOffOtherBoostersAndEndsTheForcedObject) {
    Enter(7, {});
    Catalogue().SetDestroyablePrefabToForcefullySpawnAtNextFill(Entry<Rocket>());
    Layout().RefillDestroyables(false);
    Step();
    ASSERT_NE(dynamic_cast<Rocket*>(RowAt(3)[3].Get()), nullptr);

    // The bomb reaches only the row next to it, where the rocket stands. That the object in row 0
    // goes as well shows that the rocket was set off and swept along its slot.
    Put(Entry<Bomb>(), RowAt(4)[3]->Object().Position()).Pop();
    EXPECT_TRUE(RowAt(0)[3]->IsPopped());
    EXPECT_FALSE(Catalogue().ForcedDestroyable());
}

TEST_F(DestroyablesTest, ABoxBecomesOneMergeBoxUnlessTheBoardIsFull) {
    Enter(7, {});
    Ref flying = Put(Catalogue().RandomBox(), {0, 5, 0});
    flying->Pop();
    // The second pop must not make a second box. The box takes its place on the board at once but
    // stays hidden until the flight is over.
    flying->Pop();
    ASSERT_EQ(Board().Boxes().size(), 1u);
    EXPECT_FALSE(Board().Boxes()[0]->Object().IsActive());
    Wait(0.4f);
    EXPECT_FALSE(flying);
    EXPECT_TRUE(Board().Boxes()[0]->Object().IsActive());

    auto& cutShort = Put(Catalogue().RandomBox(), {0, 5, 0});
    cutShort.Pop();
    // Destroyed in mid-flight: the box must still appear, or it would hold a cell without being
    // seen.
    cutShort.Object().Destroy();
    Step();
    EXPECT_TRUE(Board().Boxes().at(1)->Object().IsActive());

    // With no free cell the popped object just goes, and the number of boxes stays at two.
    Board().FillBoardWithRandomDrinks();
    Ref lost = Put(Catalogue().RandomBox(), {0, 5, 0});
    lost->Pop();
    Step(2);
    EXPECT_FALSE(lost);
    EXPECT_EQ(Board().Boxes().size(), 2u);
}

TEST_F(DestroyablesTest, SlotsDrawOnlyWhatIsOpen) {
    options.configOverrides["Layout"] = R"({"boxChance": 0.3, "boosterChance": 0.3})";
    Enter(2, {});
    const auto drawnIdsAt = [](int level) {
        Flow().SetCurrentLevelNumber(level);
        std::set<int> ids;
        // Three hundred draws make it very unlikely that an open id stays out by chance, so the
        // sets can be compared exactly.
        for (int i = 0; i < 300; ++i) ids.insert(Catalogue().GetAnyOpenedDestroyablePrefab(level)->Id());
        return ids;
    };
    // The box has the id 0, and the bomb 4.
    EXPECT_EQ(drawnIdsAt(2), (std::set{1, 2}));
    EXPECT_EQ(drawnIdsAt(3), (std::set{0, 1, 2, 3}));
    EXPECT_EQ(drawnIdsAt(6), (std::set{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(Catalogue().GetDestroyablePrefab(20));
    EXPECT_FALSE(Catalogue().GetDestroyablePrefab(21));
}

TEST_F(DestroyablesTest, ARefillAnimatesOnlyWhatIsInView) {
    Enter(29, {});
    Layout().RefillDestroyables(true);
    // Read before any frame runs: the object in view starts at nothing and grows, while slot 20,
    // far up the row, has its full size at once.
    EXPECT_EQ(RowAt(2)[0]->Object().LocalScale().x, 0);
    EXPECT_EQ(RowAt(2)[20]->Object().LocalScale().x, 1);
    Wait(0.3f);
    EXPECT_EQ(RowAt(2)[0]->Object().LocalScale().x, 1);
}
