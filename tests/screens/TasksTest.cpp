#include <set>

#include "content/kit/Palette.h"
#include "engine/canvas/Image.h"
#include "engine/render/Sprite.h"
#include "level/GameManager.h"
#include "level/input/PlayerController.h"
#include "merge/MergeSystem.h"
#include "merge/pocket/Pocket.h"
#include "platform/Files.h"
#include "platform/Store.h"
#include "screens/MainMenu.h"
#include "screens/tasks/FacebookManager.h"
#include "screens/tasks/ShareManager.h"
#include "screens/tasks/TaskViewItem.h"
#include "screens/tasks/TasksWindow.h"
#include "services/application/CurrencyControllerMediator.h"
#include "support/AdsTest.h"
#include "ui/buttons/HyperCasualButton.h"
#include "ui/widgets/ProgressBar.h"

namespace {

using testing::ElementsAre;

class TasksTest : public AdsTest {
protected:
    TasksTest() { PresetLevel(3); }

    platform::StandIns& Local() const { return Game().GetStandIns(); }
    static TasksWindow& Window() { return *TasksWindow::Instance; }
    // Ids begin at 1 and rows at 0. This fits the standard list only, and an id of 0 wraps to a
    // huge index that at() refuses.
    static TaskViewItem& Task(int id) { return *Window().taskItems.at(static_cast<std::size_t>(id - 1)); }
    static std::uint64_t Balance(CurrencyId id) { return CurrencyControllerMediator::GetBalance().AmountOf(id); }
    static std::string Progress() { return Window().progressBar->Text(); }
    static bool IsShown(const Ref<engine::Image>& image) { return image->Object().IsActiveInScene(); }

    static std::vector<int> PocketLevels() {
        std::vector<int> levels;
        for (const auto& drink : GameManager::Instance->MergeSystem().GetPocket().ItemsQueue())
            levels.push_back(drink.level);
        return levels;
    }

    /// Taps the task's button, then answers the dialog that it puts up.
    void Share(int id, bool isAccepted = true) {
        // Every row has a button of the same name, so the path picks the row: id 2 gives
        // Task2/ShareTask.
        Tap(fmt::format("Task{}/ShareTask", id));
        Tap(isAccepted ? "Accept" : "Decline");
        // Gives the answer time to come back and the reward time to be paid.
        Wait(0.2f);
    }
};

// Task 1 pays 200 gold and task 2 pays 300, which makes the 500 at the end. The gems and the ten
// drinks are complete only after the fourth share.
TEST_F(TasksTest, EachSharePaysOnceAndTheLastOnePaysTheBonus) {
    Start();
    const auto gold = Balance(CurrencyId::Bills);
    const auto gems = Balance(CurrencyId::Gems);
    Tap("Tasks");
    EXPECT_EQ(Progress(), "0 / 4");
    EXPECT_FALSE(PlayerController::Instance->IsEnabled());

    Share(1);
    EXPECT_EQ(Balance(CurrencyId::Bills), gold + 200);
    EXPECT_EQ(Progress(), "1 / 4");
    EXPECT_TRUE(IsShown(Task(1).successIcon));
    EXPECT_FALSE(CanClick("Task1/ShareTask"));
    EXPECT_EQ(Local().socialFeed.lastPost->link, "https://example.com/store/com.tavrono.brimomerge");
    EXPECT_EQ(EventCount("share_task_completed"), 1);

    Share(2);
    Share(3);
    EXPECT_TRUE(MainMenu::Instance->TasksButton().Object().IsActive());
    // Three of four tasks are done here, so the button is still there and no part of the bonus has
    // reached the pocket.
    EXPECT_TRUE(PocketLevels().empty());
    Share(4);

    EXPECT_EQ(Progress(), "4 / 4");
    EXPECT_EQ(Balance(CurrencyId::Bills), gold + 500);
    EXPECT_EQ(Balance(CurrencyId::Gems), gems + 20);
    // Ten drinks of level 1. The round brackets matter: in braces this would be a list of the two
    // numbers 10 and 1.
    EXPECT_EQ(PocketLevels(), std::vector<int>(10, 1));
    EXPECT_TRUE(Window().finalRewardCheckmark->IsActive());
    EXPECT_EQ(EventCount("share_task_completed"), 4);

    Tap("CloseTasks");
    Wait(0.5f);
    EXPECT_TRUE(MainMenu::Instance->IsOpen());
    EXPECT_FALSE(CanPress("Tasks"));
}

// Tasks, wallet and bonus must be on disk as soon as the last share is paid. If one were saved
// without the others, the next start would show a loss or a second payment.
TEST_F(TasksTest, TheBonusIsSavedWithTheTasksAndTheWalletThatItCrowns) {
    Start();
    const auto gold = Balance(CurrencyId::Bills);
    const auto gems = Balance(CurrencyId::Gems);
    Tap("Tasks");
    for (int id = 1; id <= 4; ++id) Share(id);
    // Started again without quitting, as after a crash.
    Start();
    // Exactly ten: the bonus was kept, and it was not given again for the four completed tasks in
    // the record.
    EXPECT_EQ(PocketLevels(), std::vector<int>(10, 1));
    EXPECT_FALSE(CanPress("Tasks"));
    EXPECT_EQ(Balance(CurrencyId::Bills), gold + 500);
    EXPECT_EQ(Balance(CurrencyId::Gems), gems + 20);
}

// A refusal leaves the task open, its button usable and the wallet as it was. The same tap counts
// as a share once the sheet can no longer report its result.
TEST_F(TasksTest, TheSheetCompletesOnAnythingButARefusal) {
    Start();
    Tap("Tasks");
    const auto gold = Balance(CurrencyId::Bills);

    Share(2, false);
    EXPECT_FALSE(Task(2).IsCompleted());
    EXPECT_TRUE(CanClick("Task2/ShareTask"));
    EXPECT_EQ(Balance(CurrencyId::Bills), gold);

    // Some phones never say what the player did: then a dismissed sheet counts as shared.
    Local().settings.sharing.isSheetResultUnknown = true;
    Share(2, false);
    EXPECT_TRUE(Task(2).IsCompleted());
    EXPECT_EQ(Balance(CurrencyId::Bills), gold + 300);
}

// A failure blocks the button while its icon shows, about a second, and then allows another try.
// Once a task is paid, later answers of either kind change nothing.
TEST_F(TasksTest, AFailedPostShowsForASecondButNeverUndoesAPaidOne) {
    Start();
    Tap("Tasks");
    const auto gold = Balance(CurrencyId::Bills);

    Share(1, false);
    EXPECT_TRUE(IsShown(Task(1).failureIcon));
    EXPECT_FALSE(IsShown(Task(1).successIcon));
    EXPECT_FALSE(CanClick("Task1/ShareTask"));
    Wait(1);
    EXPECT_FALSE(IsShown(Task(1).failureIcon));
    EXPECT_TRUE(CanClick("Task1/ShareTask"));

    // Now the player accepts and the post itself fails, which has to look the same as a refusal.
    Local().settings.sharing.feedShareFails = true;
    Share(1);
    EXPECT_TRUE(IsShown(Task(1).failureIcon));
    Local().settings.sharing.feedShareFails = false;
    // The button cannot be clicked while the failure icon shows, so the next try waits until it is
    // gone.
    Wait(1);
    Share(1);
    EXPECT_EQ(Balance(CurrencyId::Bills), gold + 200);

    // Answers to shares that were started twice.
    Task(1).Complete();
    Task(1).Fail();
    // Longer than the failure icon's second, so a late return to the open state would show in the
    // checks below.
    Wait(1.2f);
    EXPECT_TRUE(Task(1).IsCompleted());
    EXPECT_TRUE(IsShown(Task(1).successIcon));
    EXPECT_EQ(Balance(CurrencyId::Bills), gold + 200);
    EXPECT_EQ(Progress(), "1 / 4");
}

TEST_F(TasksTest, CompletedTasksSurviveARestartAndDamagedRecordsCountOnlyKnownRows) {
    Start();
    Tap("Tasks");
    Share(3);
    Restart();
    // The record is a plain list of completed ids, and progress is worked out from it at the
    // start.
    EXPECT_THAT(platform::Saves().Get<std::vector<int>>("tasks"), ElementsAre(3));
    EXPECT_TRUE(Task(3).IsCompleted());
    EXPECT_EQ(Progress(), "1 / 4");
    Quit();

    // In the first list only 2 is a known row, and its three entries count once, giving 1 of 4. A
    // string, or a number with a fraction, makes the whole record count as empty.
    const std::pair<const char*, const char*> cases[] = {
        {"[2, 2, 2, 9, -1, 2147483647]", "1 / 4"}, {R"("soon")", "0 / 4"}, {"[1.5]", "0 / 4"}};
    for (const auto& [json, progress] : cases) {
        SCOPED_TRACE(json);
        Preset("tasks", json);
        Start();
        EXPECT_EQ(Progress(), progress);
        EXPECT_TRUE(CanPress("Tasks"));
        // Clears what the log holds about the record before the next case; how many entries there
        // were is not checked.
        log.Take("tasks");
        Quit();
    }
}

// Loading a full record restores its look, with the checkmark set and the button hidden, but must
// not run the payment that completing the last task does.
TEST_F(TasksTest, WithEveryTaskDoneTheButtonStaysHiddenAndNothingIsPaidAgain) {
    Preset("tasks", "[1, 2, 3, 4]");
    Start();
    const auto gems = Balance(CurrencyId::Gems);
    EXPECT_FALSE(CanPress("Tasks"));
    EXPECT_TRUE(Window().AllTasksCompleted());
    EXPECT_TRUE(Window().finalRewardCheckmark->IsActive());
    EXPECT_TRUE(PocketLevels().empty());

    // Going into the level and back opens the menu again, a second chance for the button to return
    // or the bonus to be paid.
    Tap("Play");
    Tap("Home");
    Wait(0.5f);
    EXPECT_FALSE(CanPress("Tasks"));
    EXPECT_EQ(Balance(CurrencyId::Gems), gems);
}

TEST_F(TasksTest, ASaveBeforeTheFirstFrameKeepsTheRecord) {
    Preset("tasks", "[4]");
    {
        // A focus loss that comes with the first frame saves everything before the window has read its record.
        app::Game game(options);
        // The focus goes before the first step, so the save happens ahead of the window's own
        // start. The block then destroys this game before the next one reads the record.
        game.SetFocused(false);
        game.Step(input);
    }
    Start();
    EXPECT_TRUE(Task(4).IsCompleted());
}

// Closing restores the last state asked for and not simply the one at opening: with the input off
// at opening and enabled meanwhile, it is on after closing.
TEST_F(TasksTest, ClosingPutsTheBoardsInputBackAsItWasLastSet) {
    const struct {
        bool isEnabledAtOpen;
        // Empty means that nobody touches the input while the window is open.
        std::optional<bool> changeWhileOpen;
        bool isEnabledAfterClose;
    } cases[] = {{true, std::nullopt, true}, {false, std::nullopt, false}, {true, false, false}, {false, true, true}};
    Start();
    auto& gate = *PlayerController::Instance;
    for (const auto& [isEnabledAtOpen, changeWhileOpen, isEnabledAfterClose] : cases) {
        SCOPED_TRACE(testing::Message() << isEnabledAtOpen << " " << changeWhileOpen.value_or(isEnabledAtOpen));
        // The cases share one run, so each sets its own starting state and does not rely on the
        // one before.
        isEnabledAtOpen ? gate.Enable() : gate.Disable();
        Window().OpenNow();
        EXPECT_FALSE(gate.IsEnabled());
        // The request is remembered for the closing.
        if (changeWhileOpen) *changeWhileOpen ? gate.Enable() : gate.Disable();
        Window().CloseNow();
        EXPECT_EQ(gate.IsEnabled(), isEnabledAfterClose);
    }
}

// The feed is ready if it was initialized already or if its start succeeds. So the start may fail
// without harm in the third case, and only the fourth, with neither, stays unready and logs the
// message once.
TEST_F(TasksTest, TheFeedIsReadyExactlyWhenTheSdkHasStarted) {
    const struct {
        const char* sharing;
        bool isReady;
    } cases[] = {{R"({"feedStartsInitialized": false, "feedStartFails": false})", true},
                 {R"({"feedStartsInitialized": true, "feedStartFails": false})", true},
                 {R"({"feedStartsInitialized": true, "feedStartFails": true})", true},
                 {R"({"feedStartsInitialized": false, "feedStartFails": true})", false}};
    for (const auto& [sharing, isReady] : cases) {
        SCOPED_TRACE(sharing);
        options.configOverrides["LocalServices"] = fmt::format(R"({{"sharing": {}}})", sharing);
        Start();
        EXPECT_EQ(FacebookManager::Instance->IsReady(), isReady);
        EXPECT_EQ(log.Take("FB can not initialize."), isReady ? 0 : 1);
        Quit();
    }

    // The override of the last case is still set, so this run has no working feed. A tap then
    // logs, puts up no dialog, shows no failure and leaves the button usable.
    Start();
    Tap("Tasks");
    Tap("Task1/ShareTask");
    Wait(0.5f);
    EXPECT_EQ(log.Take("FacebookManager.ShareBrimoFeed but FB isn't initialized."), 1);
    EXPECT_EQ(log.Take("FB can not initialize."), 1);
    EXPECT_EQ(Local().dialogs.Current(), nullptr);
    EXPECT_FALSE(IsShown(Task(1).failureIcon));
    EXPECT_TRUE(CanClick("Task1/ShareTask"));
}

TEST_F(TasksTest, AnItemRewardShowsItsAmountAloneAndPaysNothing) {
    // The only task has id 7 but stands in row 0. Taps therefore go by Task7, while the row is
    // read from taskItems directly, as Task(7) would look for a seventh row.
    options.configOverrides["TasksWindow"] = R"({"Tasks": [
        {"Id": 7, "Type": "TaskItemTwitterShare", "Title": "Tell a friend",
         "Data": {"Reward": 3, "CurrentRewardType": "Item"}}]})";
    Start();
    const auto balance = CurrencyControllerMediator::GetBalance();
    Tap("Tasks");
    EXPECT_FALSE(Window().taskItems[0]->rewardIcon->Object().IsActive());
    EXPECT_TRUE(Sees("3"));

    Share(7);
    EXPECT_EQ(Balance(CurrencyId::Bills), balance.AmountOf(CurrencyId::Bills));
    // These 10 gems are the bonus for finishing the whole list, which here is a single task; the
    // reward of 3 adds nothing to either balance.
    EXPECT_EQ(Balance(CurrencyId::Gems), balance.AmountOf(CurrencyId::Gems) + 10);
    EXPECT_EQ(Progress(), "1 / 1");
}

// Uses the same share sheet as task 2 but outside the tasks, so neither the wallet nor that task
// may change.
TEST_F(TasksTest, SettingsShareTheGameWithItsPictureAndPayNothing) {
    Start();
    const auto balance = CurrencyControllerMediator::GetBalance();
    Tap("Settings");
    Tap("Share");
    const auto& shared = Local().shareSheet.lastContent.value();
    EXPECT_EQ(shared.imageFileName, "Image.png");
    EXPECT_EQ(shared.subject, "Brimo Merge");
    EXPECT_EQ(shared.text, "Check out how many drinks I have! #brimomerge");
    EXPECT_EQ(shared.address, "https://example.com/store/com.tavrono.brimomerge");

    Tap("Accept");
    Wait(0.2f);
    EXPECT_TRUE(std::filesystem::exists(platform::DataFile("Image.png").value()));
    EXPECT_EQ(CurrencyControllerMediator::GetBalance().AmountOf(CurrencyId::Bills),
              balance.AmountOf(CurrencyId::Bills));
    EXPECT_TRUE(log.WasLogged("Share Sheet was closed. Result code: Clipboard"));
    EXPECT_FALSE(Window().taskItems[1]->IsCompleted());
}

TEST_F(TasksTest, OnceThereIsAScreenTheSharesShowAndSendTheGameRenderedFromItsModels) {
    Start();
    // The picture is made from the drawn scene, so frames are drawn as well as stepped before it
    // is read.
    for (int frame = 0; frame < 3; ++frame) {
        Draw();
        Step();
    }
    const auto picture = ShareManager::Instance->screenshot;
    // Gives null while the sprite has another kind of source, which the assertion below catches
    // before the pixels are used.
    const auto* pixels = std::get_if<engine::Sprite::Pixels>(&picture->GetSource());
    ASSERT_TRUE(pixels) << "still the settings' drawing";
    std::set<std::uint32_t> colors;
    // Packs the three channels into one number, so that equal colors fall together: 1, 2, 3
    // becomes 0x010203.
    for (const auto& pixel : pixels->texture.pixels) colors.insert(pixel.r << 16 | pixel.g << 8 | pixel.b);
    EXPECT_GT(colors.size(), 500u) << "a rendered scene, not a flat card";
    EXPECT_TRUE(std::ranges::all_of(pixels->texture.pixels, [](const auto& pixel) { return pixel.a == 255; }))
        << "filled to its edges";

    // The logo stands in the sky over the drinks: gold and white letters in their ink outline.
    const auto& texture = pixels->texture;
    const auto countNear = [&](engine::Color color) {
        const auto wanted = engine::Color32::From(color);
        int count = 0;
        // Rows count upwards, so the search covers the upper three eighths and the middle third:
        // in a picture of 600 by 800, y from 500 to 799 and x from 200 to 399.
        for (int y = texture.size.y * 5 / 8; y < texture.size.y; ++y) {
            for (int x = texture.size.x / 3; x < texture.size.x * 2 / 3; ++x) {
                const auto pixel = texture.At(x, y);
                // Adds 1 for a pixel whose channel differences sum to less than 12: 4 + 4 + 3
                // counts, 4 + 4 + 4 does not. This allows for small rounding but not for blended
                // edges.
                count +=
                    std::abs(pixel.r - wanted.r) + std::abs(pixel.g - wanted.g) + std::abs(pixel.b - wanted.b) < 12;
            }
        }
        return count;
    };
    EXPECT_GT(countNear(palette::Gold), 500) << "BRIMO";
    EXPECT_GT(countNear(palette::White), 300) << "MERGE";
    EXPECT_GT(countNear(palette::Ink), 500) << "the outline";

    // The post's picture is a clip, and its dialog shows the game's picture in its place.
    Tap("Tasks");
    Tap("Task1/ShareTask");
    const auto images = Game().GetScene().Root().FindAllInChildren<engine::Image>();
    // Compares the sprite itself and not its look, so a copy or the earlier drawing would not
    // pass.
    EXPECT_TRUE(std::ranges::any_of(images, [&](const engine::Image* image) {
        return image->Object().IsActiveInScene() && image->GetSprite() == picture;
    }));
    // Answers the open dialog first, since the next share needs the window's buttons again.
    Tap("Accept");
    Wait(0.2f);

    Share(2);
    EXPECT_EQ(Local().shareSheet.lastContent.value().image, picture);
    EXPECT_TRUE(std::filesystem::exists(platform::DataFile("Image.png").value()));
}

}  // namespace
