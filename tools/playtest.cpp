// Lets the bot play the real game without a window, and prints the rounds that each level took.
#include <optional>
#include <set>

#include <CLI/CLI.hpp>

#include "engine/tween/TweenRunner.h"
#include "level/themes/ThemesManager.h"
#include "platform/desktop/InputQueue.h"
#include "support/Bot.h"
#include "support/Monkey.h"
#include "support/Usage.h"

namespace {

/// However long the bot takes to see every theme.
constexpr int MaxShotLevels = 40;

struct Request {
    /// None: one, or with pictures as many as it takes to see every screen and theme.
    std::optional<int> levels;
    std::uint64_t seed = 1;
    std::string mode = "holes";
    std::string dataFolder;
    std::string configFolder;
    std::string shotsFolder;
    std::vector<int> size{540, 960};
    int framesPerSecond = 60;
    int maxRounds = 12;
    float monkeyMinutes = 0;
    float idleMinutes = 0;
    /// Errors that contain it are expected, as from a server that is set to fail.
    std::string expectedError;
};

void Play(const Request& request) {
    Player player;
    player.options.seed = request.seed;
    // As in the window: a screen wider than 9:16 gets bars at the sides, and the game is drawn between them.
    const Vector2Int screen{request.size[0], request.size[1]};
    player.options.screenSize = platform::WindowLayout{screen, screen}.GetViewport().size;
    player.input.seconds = 1.0f / static_cast<float>(request.framesPerSecond);
    if (!request.dataFolder.empty()) player.options.dataFolder = request.dataFolder;
    if (!request.configFolder.empty()) player.options.configFolder = request.configFolder;
    player.Start();

    if (request.idleMinutes > 0) {
        const double start = Time::Now();
        player.Wait(request.idleMinutes * 60);
        fmt::print("idle: {:.0f} s of game time\n", Time::Now() - start);
    }
    if (request.monkeyMinutes > 0) Monkey(player, request.seed).Play(request.monkeyMinutes);

    Bot bot(player, {.prefersStairs = request.mode == "stairs", .isCurious = true});
    // Each moment is shot the first time, unless it is the frame just shot under another name.
    std::set<std::string> shot;
    int pictures = 0;
    double lastShot = -1;
    bot.onMoment = [&](const std::string& moment) {
        if (request.shotsFolder.empty() || !shot.insert(moment).second || Time::UnscaledNow() == lastShot) return;
        lastShot = Time::UnscaledNow();
        player.Shoot(fmt::format("{}/{:02}-{}.png", request.shotsFolder, ++pictures, moment));
    };

    // The stairs and the last bosses and themes come late.
    const auto isSeenAll = [&] {
        const auto& themes = ThemesManager::Instance->Themes();
        return shot.contains("bottle-shattering") && std::ranges::all_of(themes, [&](const auto& theme) {
                   return shot.contains(Bot::ThemeMoment(theme.id));
               });
    };
    const bool isTouring = !request.levels && !request.shotsFolder.empty();
    const int levels = request.levels.value_or(request.idleMinutes > 0 ? 0 : 1);
    for (int i = 0; isTouring ? !isSeenAll() : i < levels; ++i) {
        if (i == MaxShotLevels) throw std::runtime_error("Some themes or screens were never reached");
        const auto [level, rounds] = bot.PlayLevel();
        fmt::print("level {}: {} rounds ({} objects, {} tweens, {} listeners, {:.0f} MiB)\n", level, rounds,
                   player.Game().GetScene().ObjectCount(), engine::TweenRunner::Current().Count(),
                   engine::EventBase::TotalListeners(), usage::ResidentMiB());
        std::fflush(stdout);
        // After the monkey, the board may be in any state of neglect.
        if (rounds > request.maxRounds && request.monkeyMinutes == 0)
            throw std::runtime_error("That is too many rounds");
    }
    player.Quit();
    if (!request.expectedError.empty()) {
        fmt::print("expected errors: {}\n", player.log.Take(request.expectedError));
    }
    if (!player.log.IsClean()) throw std::runtime_error(player.log.Report());
}

}  // namespace

int main(int argc, char** argv) try {
    Request request;
    CLI::App app("Lets the bot play Brimo Merge without a window. The same seed gives the same game.");
    app.add_option("--levels", request.levels,
                   "How many levels to play: one, or with --shots until every screen and theme is seen")
        ->check(CLI::PositiveNumber);
    app.add_option("--seed", request.seed);
    app.add_option("--mode", request.mode, "The stairs are taken once they are open")
        ->check(CLI::IsMember({"holes", "stairs"}));
    app.add_option("--data-dir", request.dataFolder, "Keep the saves here; a fresh temporary folder otherwise");
    app.add_option("--config-dir", request.configFolder, "The folder of settings (default: the game's own)");
    app.add_option("--shots", request.shotsFolder,
                   "Render a picture of each screen, theme and moment into this folder");
    app.add_option("--size", request.size, "Of the screen, as WxH")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::PositiveNumber);
    app.add_option("--fps", request.framesPerSecond)->check(CLI::Range(10, 1000));
    app.add_option("--max-rounds", request.maxRounds, "Fail when a level takes more");
    app.add_option("--monkey", request.monkeyMinutes, "First do random things for this many minutes of game time");
    app.add_option("--idle", request.idleMinutes,
                   "First leave the game alone for this many minutes of game time; then play no level unless --levels "
                   "is given");
    app.add_option("--expect-errors", request.expectedError,
                   "Errors that contain this text are expected, and only counted");
    CLI11_PARSE(app, argc, argv);

    Play(request);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "playtest failed: {}\n", error.what());
    return 1;
}
