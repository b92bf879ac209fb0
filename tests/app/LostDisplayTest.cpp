/*
 * Plays the game in a real window on a display server of the test's own, takes the display away in
 * several ways, and expects the same ending as when the window is closed: a successful exit with
 * the quit saved. The game runs in a forked child, so the test learns of it just through its exit
 * status and the save file. The Witness in the child writes that record, and the parent reads it
 * after the child has ended.
 */
#include <chrono>
#include <csignal>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "app/FrameLoop.h"
#include "app/Game.h"
#include "engine/scene/Scene.h"
#include "foundation/Vocabulary.h"
#include "platform/Store.h"
#include "platform/desktop/SqliteStore.h"
#include "platform/desktop/Window.h"
#include "support/DisplayServer.h"
#include "support/Outside.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The child writes under this key and the parent reads it, so both must use the same one.
constexpr auto HeardKey = "heard";

/// Writes down what the game is told, and saves it when it quits.
class Witness : public Component {
private:
    // Gains of focus leave no trace, since they depend on the display; the record holds losses and
    // pauses alone.
    void OnFocusChanged(bool hasFocus) override { heard += hasFocus ? "" : "no focus;"; }
    void OnPauseChanged(bool isPaused) override { heard += isPaused ? "pause;" : ""; }
    // Nothing is written unless the game gets as far as quitting, so a crash leaves no record to
    // match.
    void OnQuit() override { platform::Saves().Set(HeardKey, heard + "quit;"); }

    std::string heard;
};

/// Plays in a window on `display` until the game ends, and exits with the program's status.
[[noreturn]] void PlayInWindow(const std::string& display, const fs::path& folder) {
    // Remains a failure until the frame loop has returned and the window is destroyed; an
    // exception on the way keeps it so.
    int status = EXIT_FAILURE;
    try {
        // Must come before the window is made. SDL could otherwise pick Wayland or another driver
        // from the inherited environment and miss the test's display. The parent's own environment
        // stays as it is.
        setenv("DISPLAY", display.c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
        app::GameOptions options;
        options.dataFolder = folder;
        options.isWindowless = false;
        app::Game game(options);
        game.GetScene().Root().AddChild("Witness").Add<Witness>();
        {
            // The inner block destroys the window before the game. The game goes at the end of the
            // try block, which matters because _exit runs no destructors.
            platform::Window window(engine::Vector2Int{270, 480});
            app::RunFrameLoop(game, window);
        }
        status = EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "The game failed: {}\n", error.what());
    }
    // What the program does after its frame loop, without the test runner's own ending.
    _exit(status);
}

struct DisplayEnd {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    /// Ends the display under the game's window, from outside.
    std::function<void(DisplayServer& server, std::uint64_t window)> end;
};

// From the widest loss to the narrowest: the whole server, the game's connection to it, the one
// window.
const DisplayEnd DisplayEnds[] = {
    {"TheServerGoes", [](DisplayServer& server, std::uint64_t) { server.End(); }},
    {"TheConnectionIsKilled", [](DisplayServer& server, std::uint64_t window) { server.KillClientOf(window); }},
    {"TheWindowIsDestroyed", [](DisplayServer& server, std::uint64_t window) { server.DestroyWindow(window); }},
};

class LostDisplayTest : public testing::TestWithParam<DisplayEnd> {};

TEST_P(LostDisplayTest, EndsTheGameAsClosingTheWindowDoes) {
    DisplayServer server;
    if (server.Name().empty()) GTEST_SKIP() << "Xvfb is not installed";
    const TemporaryFolder folder;

    const pid_t game = outside::Fork();
    ASSERT_GE(game, 0);
    // Never returns, so the child can't run on into the parent's half of the test.
    if (game == 0) PlayInWindow(server.Name(), folder.Path());

    const auto window = server.WaitForWindow("Brimo Merge");
    // A few frames in the window.
    std::this_thread::sleep_for(1s);
    // Not an ASSERT, which would leave the test here with the child still running and nobody
    // waiting for it.
    EXPECT_NE(window, 0u) << "no window opened";
    GetParam().end(server, window);

    int status = 0;
    // WNOHANG makes waitpid return 0 while the child lives, so the condition holds only once it
    // has ended and its status is filled in.
    if (!outside::WaitUntil([&] { return waitpid(game, &status, WNOHANG) == game; })) {
        kill(game, SIGKILL);
        // Collects the killed child, so that no zombie stays behind.
        waitpid(game, &status, 0);
        FAIL() << "the game went on without its display";
    }
    // A death by signal fails here as well as a nonzero exit code.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << "status " << status;

    // Opened after the child has ended, when its last commit is in the file.
    const platform::SqliteStore saves(folder.Path() / "save.db", platform::SqliteStore::Durability::Crash);
    // The window may never have had the focus.
    EXPECT_THAT(saves.Get<std::string>(HeardKey), testing::EndsWith("no focus;pause;quit;"));
}

// GoogleTest finds this by the argument's namespace and prints the name in place of the struct's
// bytes.
void PrintTo(const DisplayEnd& end, std::ostream* stream) {
    *stream << end.name;
}

INSTANTIATE_TEST_SUITE_P(DisplayEnds, LostDisplayTest, testing::ValuesIn(DisplayEnds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
