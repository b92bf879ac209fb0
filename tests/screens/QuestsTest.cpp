/*
 * Plays the quests through the running game: a test presets saved values and settings, starts the
 * game, acts by taps or board calls, lets frames pass, then reads the manager's lists, the rows'
 * texts, the gold or the save. Presets and overrides come before the start that is meant to read
 * them. Frames must pass between an action and its check, because a quest looks for its steps once
 * a frame. Handlers on the static step event write into a test's local variables, so the loops
 * remove them before those variables go.
 */
#include <set>

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "level/Level.h"
#include "level/LevelController.h"
#include "level/destroyables/Gift.h"
#include "merge/BoardTest.h"
#include "platform/Store.h"
#include "screens/quests/QuestsManager.h"
#include "screens/quests/QuestsSidePanel.h"
#include "screens/quests/QuestsView.h"
#include "screens/quests/QuestsViewItem.h"

namespace {

using Quest = QuestsManager::Quest;
using testing::ElementsAre;

/// Board cells 0 to 4 stand above the holes; quest 0 buys, 1 completes levels, 2 merges, 4 opens boxes, 6 and 13 make
/// drinks above levels 4 and 6, 33 above level 9.
class QuestsTest : public BoardTest {
protected:
    // The gold covers the purchases made below, and the zero chances keep random boxes and
    // boosters from disturbing the counts.
    QuestsTest() {
        Preset("AdsData", R"({"AreAdsEnabled": false})");
        Preset("GoldAmount", "5000");
        options.configOverrides["Layout"] = R"({"boxChance": 0, "boosterChance": 0})";
    }

    static QuestsManager& Quests() { return *QuestsManager::Instance; }
    // Looked up through the manager at each call, so the helper can be used again after a Restart.
    // A missing view makes at() throw.
    static QuestsView& Panel() { return *Quests().questsViews.at(0); }
    static QuestsView& History() { return *Quests().historyQuestsViews.at(0); }

    static std::vector<int> Ids(const std::vector<Ref<Quest>>& quests) {
        std::vector<int> ids;
        for (const auto& quest : quests) ids.push_back(quest->Id);
        return ids;
    }

    static std::vector<int> CurrentIds() { return Ids(Quests().CurrentQuests); }
    static int StepsOf(int id) { return Quests().GetQuestById(id)->CurrentData.currentStepsCount; }

    // Keeps the order of the rows, so comparing the result checks their number and order as well
    // as their counts.
    static std::vector<std::string> ProgressTexts(const QuestsView& view) {
        std::vector<std::string> texts;
        for (const auto& row : view.questsViewItems) texts.push_back(row->progressText->Text());
        return texts;
    }

    // Two purchases within one frame count as one step, so drinks are bought by taps, which Buy(2)
    // shows to count separately. The two frames at the end let the quests see the last purchase.
    void Buy(int drinks) {
        for (int i = 0; i < drinks; ++i) Tap("Buy");
        Step(2);
    }

    void OpenPanel() {
        Tap("Quests");
        // Long enough for the slide to end; a row in a panel that is open plays its completion
        // before the quest makes way.
        Wait(0.4f);
    }

    // The key under which handlers are added to the step event, and by which RemoveAll finds them
    // again.
    engine::Referable listener;
};

// With the panel open, quest 0 is completed at its third purchase but stays in the list until its
// row has played. The reward and the next quest come after that.
TEST_F(QuestsTest, EachStepShowsAndTheLastPaysOnceTheRowHasPlayed) {
    const engine::Heard particles(QuestsViewItem::OnCompletePlayStarted);
    Play();
    OpenPanel();
    Buy(2);
    EXPECT_THAT(ProgressTexts(Panel()), ElementsAre("(2 / 3)", "(0 / 1)", "(0 / 3)"));

    Buy(1);
    // Read after the third purchase, so the difference checked below is the reward alone, without
    // the price of a drink.
    const auto gold = Gold();
    EXPECT_TRUE(Quests().GetQuestById(0)->IsCompleted());
    EXPECT_EQ(CurrentIds(), (std::vector{0, 1, 2}));
    EXPECT_EQ(particles.Count(), 1);

    // The row's animation has ended by now: 75 gold is paid, quest 0 leaves and quest 3 joins at
    // the end.
    Wait(1.5f);
    EXPECT_EQ(Gold(), gold + 75);
    EXPECT_EQ(CurrentIds(), (std::vector{1, 2, 3}));
    EXPECT_TRUE(Sees("Pop 3 gifts"));
    EXPECT_FALSE(Sees("Buy 3 drinks"));
}

// No row is in sight to play, so the two frames inside Buy are enough for the payment and the
// change of quests.
TEST_F(QuestsTest, WithThePanelClosedAQuestCompletesAtOnceWithoutParticles) {
    const engine::Heard particles(QuestsViewItem::OnCompletePlayStarted);
    Play();
    const auto gold = Gold();
    const auto price = Board().CurrentPrice();
    Buy(3);
    EXPECT_EQ(CurrentIds(), (std::vector{1, 2, 3}));
    // Three purchases at the price read before the first, then the reward of 75; this holds while
    // the price stays the same over the three.
    EXPECT_EQ(Gold(), gold - 3 * price + 75);
    EXPECT_EQ(particles.Count(), 0);
}

// The board is taken by value because the routine goes on after the call that started it has
// returned; a reference to the caller's temporary would dangle by then.
engine::Routine BuyInTheNextFrame(Ref<MergeSystem> board) {
    co_await engine::NextFrame();
    board->BuyItem();
}

// Steps are counted by frame and not by drink: two purchases in one frame put two drinks on the
// board and raise quest 0 by one.
TEST_F(QuestsTest, APurchaseCountsOnceHoweverLateInItsFrame) {
    Play();
    Board().BuyItem();
    Board().BuyItem();
    Step(3);
    EXPECT_EQ(Drinks().size(), 2u);
    EXPECT_EQ(StepsOf(0), 1);

    // This routine runs after the quests have looked for steps in that frame.
    Board().StartRoutine(BuyInTheNextFrame(Board()));
    // The first step resumes the routine, and a later one lets the quests find its purchase. The
    // total is 2, so the late purchase was neither missed nor counted again in the frames that
    // follow.
    Step(4);
    EXPECT_EQ(StepsOf(0), 2);
}

// Two drinks of level 6 make a 7, which is above 4 and 6 and so counts for quests 2, 6 and 13. Two
// of level 4 make a 5, which is above 4 alone. Merging boxes counts for none of the four quests,
// and opening one counts for quest 4.
TEST_F(QuestsTest, MergesCountByTheLevelTheyMake) {
    struct Case {
        const char* name;
        Levels drinks;
        Levels boxes;
        bool tapsTheBox;
        std::vector<int> countedQuests;
    };
    const Case cases[] = {
        {"a level 7 drink", {{0, 6}, {1, 6}}, {}, false, {2, 6, 13}},
        {"a level 5 drink", {{0, 4}, {1, 4}}, {}, false, {2, 6}},
        {"two boxes", {}, {{0, 1}, {1, 1}}, false, {}},
        {"an opened box", {}, {{1, 1}}, true, {4}},
    };
    for (const auto& [name, drinks, boxes, tapsTheBox, countedQuests] : cases) {
        SCOPED_TRACE(name);
        // Written anew for each case, since the run before has raised some of these counts. Key is
        // the quest's id and the first number of Value its steps so far.
        Preset("quests", R"([{"Key": 2, "Value": [0, 0]}, {"Key": 4, "Value": [0, 0]}, {"Key": 6, "Value": [0, 0]},
                             {"Key": 13, "Value": [0, 0]}])");
        Play(drinks, boxes);
        std::vector<int> counted;
        // Gathers ids in the order of the events, so a quest that counts twice or out of turn
        // fails the comparison too.
        Quest::OnStepCompleted.Add(listener, [&](Quest& quest) { counted.push_back(quest.Id); });
        tapsTheBox ? TapAt(PixelOfCell(1)) : Move(0, 1);
        Wait(0.5f);
        EXPECT_EQ(counted, countedQuests);
        // The handler holds a reference to this pass's vector, so it has to go before the pass
        // ends.
        Quest::OnStepCompleted.RemoveAll(listener);
        Quit();
    }
}

// The limit itself does not count: a merge that makes a 6 leaves quest 13, above level 6, where it
// was, while one that makes a 7 counts for it.
TEST_F(QuestsTest, EachDrinkLevelQuestCountsOnlyADrinkAboveItsLevel) {
    // Quests 6, 13, 20, 26 and 33 ask for a drink above levels 4, 6, 7, 8 and 9.
    const std::pair<int, std::vector<int>> cases[] = {
        {4, {}}, {5, {6}}, {6, {6}}, {7, {6, 13}}, {8, {6, 13, 20}}, {9, {6, 13, 20, 26}}, {10, {6, 13, 20, 26, 33}},
    };
    for (const auto& [made, countedQuests] : cases) {
        SCOPED_TRACE(made);
        Preset("quests", R"([{"Key": 6, "Value": [0, 0]}, {"Key": 13, "Value": [0, 0]}, {"Key": 20, "Value": [0, 0]},
                             {"Key": 26, "Value": [0, 0]}, {"Key": 33, "Value": [0, 0]}])");
        // A merge raises the level by one, so two drinks one level below give the level wanted.
        Play({{0, made - 1}, {1, made - 1}});
        std::vector<int> counted;
        Quest::OnStepCompleted.Add(listener, [&](Quest& quest) { counted.push_back(quest.Id); });
        Move(0, 1);
        Wait(0.5f);
        // Shows that the merge took place; otherwise the case that expects no quest would pass on
        // a move that did nothing.
        ASSERT_EQ(Drinks(), (Levels{{1, made}}));
        EXPECT_EQ(counted, countedQuests);
        Quest::OnStepCompleted.RemoveAll(listener);
        Quit();
    }
}

// A round pops many things, so the test asks which quests counted and not how often.
TEST_F(QuestsTest, TheRoundsPopsCountForTheGiftAndSweetQuests) {
    Preset("quests", R"([{"Key": 3, "Value": [0, 0]}, {"Key": 5, "Value": [0, 0]}])");
    Play({{0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}});
    // A set, because the same quest may count several times in a round.
    std::set<int> counted;
    Quest::OnStepCompleted.Add(listener, [&](Quest& quest) { counted.insert(quest.Id); });
    const engine::Heard finished(Level::OnActionFinished);
    const engine::Heard gifts(Gift::OnGiftPopped);
    Tap("Start");
    // The round may end by its own event or by leaving the level, and either one stops the wait. A
    // timeout fails here and not in the checks below.
    ASSERT_TRUE(WaitUntil([&] { return bool(finished) || !LevelController::Instance->IsOnLevel(); }));
    Step(3);
    // Without a popped gift the gift quest would have had nothing to count.
    EXPECT_GT(gifts.Count(), 0);
    EXPECT_EQ(counted, (std::set{3, 5}));
}

TEST_F(QuestsTest, ARestartKeepsTheCountsAndTheOrder) {
    Play();
    Buy(2);
    Restart();
    // Both sides go through the same parser and writer, so spaces and line breaks in the expected
    // text make no difference.
    EXPECT_EQ(engine::Value::Parse(platform::Saves().GetJson("quests").value()).ToJson(),
              engine::Value::Parse(R"([{"Key": 0, "Value": [2, 0]}, {"Key": 1, "Value": [0, 0]},
                                       {"Key": 2, "Value": [0, 0]}])")
                  .ToJson());
    EXPECT_EQ(CurrentIds(), (std::vector{0, 1, 2}));
    EXPECT_THAT(ProgressTexts(Panel()), ElementsAre("(2 / 3)", "(0 / 1)", "(0 / 3)"));
    EnterLevel();
    // The two purchases from the save and this one make three, so quest 0 completes and quest 3
    // follows.
    Buy(1);
    EXPECT_EQ(CurrentIds(), (std::vector{1, 2, 3}));
}

// In the order of the cases: an unknown id is dropped, the first of two equal keys wins, a
// negative or missing count becomes 0, and a record that is no list gives the first three quests.
// What remains of a readable list is not filled up to three at the start, as the single quests 4
// and 9 show.
TEST_F(QuestsTest, ADamagedSaveStillStarts) {
    struct Case {
        const char* saved;
        std::vector<int> currentIds;
        int stepsOfTheFirst;
    };
    const Case cases[] = {
        {R"([{"Key": 99, "Value": [1, 0]}, {"Key": 4, "Value": [0, 0]}])", {4}, 0},
        {R"([{"Key": 9, "Value": [1, 0]}, {"Key": 9, "Value": [3, 0]}])", {9}, 1},
        {R"([{"Key": 9, "Value": [-3, 0]}, {"Key": 2}])", {9, 2}, 0},
        {R"({"Key": 9})", {0, 1, 2}, 0},
        // Saved as the last step's animation played: it completes, pays and makes way at once.
        {R"([{"Key": 9, "Value": [99, 0]}])", {10, 11, 12}, 0},
    };
    for (const auto& [saved, currentIds, stepsOfTheFirst] : cases) {
        SCOPED_TRACE(saved);
        Preset("GoldAmount", "0");
        Preset("quests", saved);
        Start();
        EXPECT_EQ(CurrentIds(), currentIds);
        EXPECT_EQ(StepsOf(currentIds.front()), stepsOfTheFirst);
        // A first quest of 10 marks the last case, the one where quest 9 finishes during the
        // start. Gold was preset to 0, so the balance is exactly its reward there and 0 in the
        // others.
        EXPECT_EQ(Gold(), currentIds.front() == 10 ? Quests().GetQuestById(9)->Data.reward : 0u);
        Quit();
    }
}

// Quest 1 leaves the middle of the list, the others keep their order, and 3 joins as the one after
// the largest id, 2. When quest 0 goes, the largest is 3, so 4 joins and the freed number 1 is not
// used again.
TEST_F(QuestsTest, FinishedQuestsMakeWayForTheOnesAfterTheLargestId) {
    Play();
    LevelController::Instance->CompleteLevel();
    Step(3);
    EXPECT_EQ(CurrentIds(), (std::vector{0, 2, 3}));
    for (int i = 0; i < 3; ++i) {
        Board().BuyItem();
        // Frames between the purchases make them three steps; in a single frame they would be one.
        Step(3);
    }
    EXPECT_EQ(CurrentIds(), (std::vector{2, 3, 4}));
}

// Quests 0 and 2 are saved one step short, so that one merge finishes 2 and one purchase finishes
// 0.
TEST_F(QuestsTest, TheLevelsHistoryShowsItsFinishedQuestsFirstUntilTheNextLevel) {
    Preset("quests", R"([{"Key": 0, "Value": [2, 0]}, {"Key": 1, "Value": [0, 0]}, {"Key": 2, "Value": [2, 0]}])");
    Play({{0, 1}, {1, 1}});
    Move(0, 1);
    Buy(1);
    // The order is that of completion and not of the ids. The history's third row goes to quest 1,
    // the first still current.
    EXPECT_EQ(Ids(Quests().CompletedQuests), (std::vector{2, 0}));
    EXPECT_THAT(ProgressTexts(History()), ElementsAre("(3 / 3)", "(3 / 3)", "(0 / 1)"));

    LevelController::Instance->CompleteLevel();
    Step(3);
    EXPECT_EQ(CurrentIds(), (std::vector{3, 4, 5}));
    // No room is left for a current quest. The theme's page is not in sight yet, so the marks are there at once.
    ASSERT_THAT(ProgressTexts(History()), ElementsAre("(3 / 3)", "(3 / 3)", "(1 / 1)"));
    for (const auto& row : History().questsViewItems) {
        const auto& mark = row->checkmark.checkmark->Object();
        EXPECT_TRUE(mark.IsActive() && mark.LocalScale() == Vector3(1));
    }

    // The finished quests belong to the level: loading the next one empties both the list and its
    // rows.
    LevelController::Instance->LoadNextLevel();
    Step(2);
    EXPECT_TRUE(History().questsViewItems.empty());
    EXPECT_TRUE(Quests().CompletedQuests.empty());
}

// The panel's button and its view take turns: in the open state the button cannot be pressed, and
// after closing the view is inactive at its hidden position.
TEST_F(QuestsTest, TheSidePanelSlidesInAndOutAndHidesItsButtonsWhenAskedTo) {
    Play();
    auto& panel = Get<QuestsSidePanel>();
    const auto& view = *panel.questsView;
    EXPECT_TRUE(CanPress("Quests"));
    EXPECT_FALSE(view.IsActiveInScene());

    Tap("Quests");
    Wait(0.4f);
    EXPECT_EQ(view.AnchoredPosition().x, 0);
    EXPECT_FALSE(CanPress("Quests"));
    Tap("HideQuests");
    Wait(0.4f);
    EXPECT_FALSE(view.IsActiveInScene());
    EXPECT_EQ(view.AnchoredPosition().x, panel.hiddenPositionX);
    EXPECT_TRUE(CanPress("Quests"));

    // The override is read by a new start, so the game quits first. The panel and view references
    // belong to the run that ends here and are not used after it.
    Quit();
    options.configOverrides["QuestsSidePanel"] = R"({"autoHide": true})";
    Start();
    EnterLevel();
    EXPECT_FALSE(CanPress("Quests") || CanPress("HideQuests"));
}

// Quest 33 is saved one step short, and two drinks of level 9 make the 10 that it needs. No quest
// has a larger id, so the list stays empty for the rest of the run and begins at 0 on the next
// start.
TEST_F(QuestsTest, AfterTheLastQuestTheFirstOnesComeBackOnTheNextStart) {
    Preset("quests", R"([{"Key": 33, "Value": [1, 0]}])");
    Play({{0, 9}, {1, 9}});
    Move(0, 1);
    Wait(0.5f);
    EXPECT_TRUE(CurrentIds().empty());
    EXPECT_TRUE(log.WasLogged("No more quest"));

    Restart();
    EXPECT_EQ(CurrentIds(), (std::vector{0, 1, 2}));
}

// Quest 34 has an entry in the catalogue but no condition that could count for it. It must load,
// keep its place before quest 0 and stay at 0 steps while the purchases count for the other.
TEST_F(QuestsTest, AQuestOutsideTheConditionTableNeverCountsAStep) {
    std::string catalogue;
    for (int id = 0; id <= 34; ++id) {
        // Doubled braces come out as single ones, and the first placeholder is the comma, left out
        // for id 0. Each quest asks for 3 steps, so two purchases finish none.
        catalogue += fmt::format(R"({}{{"Id": {}, "Data": {{"description": "Quest {}", "stepsCount": 3}}}})",
                                 id == 0 ? "" : ",", id, id);
    }
    options.configOverrides["QuestsManager"] = fmt::format(R"({{"quests": [{}]}})", catalogue);
    Preset("quests", R"([{"Key": 34, "Value": [0, 0]}, {"Key": 0, "Value": [0, 0]}])");
    Play();
    Buy(2);
    EXPECT_EQ(CurrentIds(), (std::vector{34, 0}));
    EXPECT_EQ(StepsOf(0), 2);
    EXPECT_EQ(StepsOf(34), 0);
}

TEST_F(QuestsTest, SettingsThatTheQuestsCannotRunOnAreRefused) {
    const char* catalogues[] = {
        R"({"quests": [{"Id": 0, "Data": {"description": "Buy 3 drinks", "stepsCount": 3}}]})",
        R"({"quests": [{"Id": 0, "Data": {"stepsCount": 0}}]})",
    };
    for (const auto* catalogue : catalogues) {
        options.configOverrides["QuestsManager"] = catalogue;
        try {
            Start();
            // Reached only when Start has accepted the catalogue. The error has to name both the
            // settings block and the key.
            ADD_FAILURE() << catalogue;
        } catch (const engine::ConfigError& error) {
            EXPECT_THAT(error.what(),
                        testing::AllOf(testing::HasSubstr("QuestsManager"), testing::HasSubstr("quests")));
        }
    }
}

}  // namespace
