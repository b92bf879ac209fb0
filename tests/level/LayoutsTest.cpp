/*
 * Checks the order in which layouts follow one another and that a spawned layout works with
 * themes, rounds and bosses. The configuration is replaced by short lists before the game starts,
 * so indexes 0 to 2 are starting layouts and 3 to 6 random ones. Spawn restarts the level
 * repeatedly and gives the index reached each time.
 */
#include "engine/render/MeshRenderer.h"
#include "level/LevelFixture.h"
#include "level/boss/Boss.h"
#include "level/boss/BossGenerator.h"
#include "level/themes/ThemesManager.h"

using testing::ElementsAre;
using testing::Not;
using testing::UnorderedElementsAre;

class LayoutsTest : public LevelFixture {
protected:
    LayoutsTest() {
        options.configOverrides["LevelsGenerator"] = R"({"startingLayouts": ["Layout", "Layout", "Layout"],
                                                         "randomLayouts": ["Layout", "Layout", "Layout", "Layout"]})";
    }

    std::vector<int> Spawn(int count) {
        std::vector<int> indices;
        for (int i = 0; i < count; ++i) {
            Flow().RestartLevel();
            // The index is read a frame after the restart.
            Step();
            indices.push_back(LevelsGenerator::Instance->CurrentLevelIndex());
        }
        return indices;
    }
};

TEST_F(LayoutsTest, StartingLayoutsPlayOnceAndRandomOnesNeverTwiceInARow) {
    Start();
    EXPECT_THAT(Spawn(2), ElementsAre(1, 2));
    auto pass = Spawn(3);
    // A pass is three of the four random layouts: index 3 is left out of the first.
    EXPECT_THAT(pass, UnorderedElementsAre(4, 5, 6));
    for (int i = 0; i < 4; ++i) {
        // The last layout of a pass sits out the next one: after a 5, the pass is 3, 4 and 6 in
        // some order.
        const int last = pass.back();
        pass = Spawn(3);
        EXPECT_THAT(pass, Not(testing::Contains(last)));
        EXPECT_EQ(std::set(pass.begin(), pass.end()).size(), 3u);
    }

    const Ref before = Layout();
    // One past the end and one before the start: both calls must leave the current layout alone
    // and add no second one.
    LevelsGenerator::Instance->SpawnStartingLevel(3);
    LevelsGenerator::Instance->SpawnRandomLevel(-1);
    EXPECT_EQ(&Layout(), before.Get());
    EXPECT_EQ(Game().GetScene().Root().FindAllInChildren<Level>().size(), 1u);
}

TEST_F(LayoutsTest, ASavedIndexBeyondTheListsGoesOnFromTheLastStartingLayout) {
    Preset("currentLevelIndex", "100");
    Start();
    // Index 100 falls back to 2, so the game continues as if the starting layouts had just been
    // played.
    EXPECT_EQ(LevelsGenerator::Instance->CurrentLevelIndex(), 2);
    EXPECT_THAT(Spawn(3), UnorderedElementsAre(4, 5, 6));
}

TEST_F(LayoutsTest, ASpawnedLayoutIsDressedPlayedAndFoughtOn) {
    Preset("ThemesManager.current", "2");
    Enter(4, {{1, 0}});
    Tap("Home");
    EXPECT_EQ(Layout().holesModel->Materials().back(), ThemesManager::Instance->Themes()[2].environmentColor);

    Tap("Play");
    PlayRound();
    // Level 4 is a bonus level that its round completes, and level 5 brings the boss, which must
    // stand inside the layout.
    Flow().LoadNextLevel();
    Step(2);
    EXPECT_TRUE(BossGenerator::Instance->CurrentBoss()->Object().IsInside(Layout().Object()));
}
