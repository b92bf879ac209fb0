#include <chrono>
#include <csignal>
#include <thread>

#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/math/Random.h"
#include "level/CurrencyController.h"
#include "level/LevelController.h"
#include "merge/NewItemWindow.h"
#include "platform/Store.h"
#include "platform/desktop/SqliteStore.h"
#include "screens/GameOverWindow.h"
#include "screens/completed/CompletedWindow.h"
#include "support/Bot.h"
#include "support/ErrorWatch.h"
#include "support/Outside.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

/// The wallet, the board and the level: what one save-all pass writes together.
constexpr std::array WatchedKeys{"GoldAmount",
                                 "GemsAmount",
                                 "CurrentLevel",
                                 "currentGiftsCount",
                                 "MergeSystem.Items",
                                 "MergeSystem.Boxes",
                                 "MergeSystem.OpenedItems",
                                 "MergeSystem.CellsGroups",
                                 "MergeSystem.Progress",
                                 "Picket_0"};

/// Writes down, beside the watched keys and in the same commit, what they hold. A save in which the two disagree
/// holds part of one commit and part of another.
class SaveWitness : public Component {
public:
    static constexpr auto Key = "SaveWitness";

private:
    // Last in the scene, so after everybody else's saves of the frame or of the focus loss.
    void OnLateUpdate() override { Record(); }
    void OnFocusChanged(bool hasFocus) override {
        if (!hasFocus) Record();
    }

    static void Record() {
        auto& saves = platform::Saves();
        Json seen = Json::object();
        for (const auto* key : WatchedKeys) {
            const auto json = saves.GetJson(key);
            seen[key] = json ? Json(*json) : Json();
        }
        saves.SetJson(Key, seen.dump());
    }
};

/// Plays, earns a little and loses the focus every few frames, so that it saves all nearly all the time, until it is
/// killed: from outside, or by itself after the first frame at which `isKilledNow` holds.
[[noreturn]] void PlayUntilKilled(const fs::path& folder, std::uint64_t seed, Bot::Habits habits = {},
                                  const std::function<bool()>& isKilledNow = {}) {
    try {
        Player player;
        fs::remove(player.options.dataFolder);
        player.options.dataFolder = folder;
        player.options.seed = seed;
        player.Start();
        player.Game().GetScene().Root().AddChild("SaveWitness").Add<SaveWitness>();
        int frames = 0;
        player.afterFrame = [&] {
            if (isKilledNow && isKilledNow()) kill(getpid(), SIGKILL);
            if (++frames % 4 != 0) return;
            auto& wallet = *CurrencyController::Instance;
            // As a reward, which the bot's watch lets pass at any time.
            wallet.AddCustomReward(1);
            wallet.Gems().Add(1);
            player.Game().SetFocused(false);
            player.Game().SetFocused(true);
        };
        Bot bot(player, habits);
        for (;;) bot.PlayLevel();
    } catch (const std::exception& error) {
        fmt::print(stderr, "The game stopped before it was killed: {}\n", error.what());
    }
    _exit(EXIT_FAILURE);
}

class KilledGameTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_TRUE(log.IsClean()) << log.Report(); }

    /// Starts the game in a process of its own and kills it `seconds` later.
    void KillAfter(double seconds, std::uint64_t seed) {
        const pid_t game = outside::Fork();
        ASSERT_GE(game, 0);
        if (game == 0) PlayUntilKilled(folder.Path(), seed);

        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        kill(game, SIGKILL);
        ExpectKilled(game);
    }

    /// Starts the game in a process of its own, in which a curious bot plays until it is killed at the moment.
    void KillWhen(const std::function<bool()>& isKilledNow) {
        const pid_t game = outside::Fork();
        ASSERT_GE(game, 0);
        if (game == 0) PlayUntilKilled(folder.Path(), 1, {.isCurious = true}, isKilledNow);
        ExpectKilled(game);
    }

    static void ExpectKilled(pid_t game) {
        int status = 0;
        if (!outside::WaitUntil([&] { return waitpid(game, &status, WNOHANG) == game; })) {
            kill(game, SIGKILL);
            waitpid(game, nullptr, 0);
            FAIL() << "The game was still playing " << usage::OutsideSeconds << " s later";
        }
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "The game ended by itself";
    }

    /// As the next start reads it. Whether it held a witness, that is, whether the game had saved yet.
    bool ExpectAWholeSave() {
        const platform::SqliteStore saves(folder.Path() / "save.db", platform::SqliteStore::Durability::Crash);
        const auto witness = saves.GetJson(SaveWitness::Key);
        if (!witness) return false;

        const auto seen = Json::parse(*witness);
        for (const auto* key : WatchedKeys) {
            const auto json = saves.GetJson(key);
            EXPECT_EQ(json ? Json(*json) : Json(), seen.at(key)) << key;
        }
        return true;
    }

    ErrorWatch log;
    TemporaryFolder folder;
};

TEST_F(KilledGameTest, EveryStartAfterAKillFindsAWholeSave) {
    // Through the tutorial, which saves nothing of the kind.
    Player setup;
    setup.options.dataFolder = folder.Path();
    setup.PresetLevel(3);

    // BRIMO_KILLS=N kills it at N moments instead.
    const int moments = std::getenv("BRIMO_KILLS") ? std::stoi(std::getenv("BRIMO_KILLS")) : 200;
    engine::RandomStream random(7);
    int witnessed = 0;
    int moment = 0;
    for (; moment < moments && !HasFailure(); ++moment) {
        SCOPED_TRACE(fmt::format("moment {}", moment));
        KillAfter(random.Range(0.0f, 0.8f), moment);
        if (ExpectAWholeSave()) ++witnessed;
    }
    EXPECT_GT(witnessed, moment / 2);
    EXPECT_EQ(log.Take("is damaged"), 0);

    for (const auto& entry : fs::directory_iterator(folder.Path()))
        EXPECT_THAT(entry.path().filename().string(), testing::Not(testing::HasSubstr("damaged")));
}

TEST_F(KilledGameTest, TheBotPlaysOnFromEveryWindowThatTheGameResumesInto) {
    // Killed with each window up. A save at the level's end brings the game back to it a moment after the start,
    // while a curious bot, as in the playtest, is already opening the menu's windows.
    const std::tuple<const char*, int, std::function<bool()>> cases[] = {
        {"new drink", 3, [] { return NewItemWindow::Instance->IsOpen() && LevelController::Instance->IsOnLevel(); }},
        {"new item", 3, [] { return NewItemWindow::Instance->IsOpen() && !LevelController::Instance->IsOnLevel(); }},
        {"level complete", 3, [] { return CompletedWindow::Instance->IsOpen(); }},
        {"game over", 5, [] { return GameOverWindow::Instance->IsOpen(); }},
    };
    for (const auto& [window, level, isUp] : cases) {
        SCOPED_TRACE(window);
        fs::remove_all(folder.Path());
        Player setup;
        setup.options.dataFolder = folder.Path();
        setup.PresetLevel(level);
        KillWhen(isUp);

        Player player;
        player.options.dataFolder = folder.Path();
        player.Start();
        try {
            EXPECT_EQ(Bot(player, {.isCurious = true}).PlayLevel().level, level);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

}  // namespace
