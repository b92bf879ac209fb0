// The program: reads its options, starts the game and opens its window.

#include <charconv>
#include <optional>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/FrameLoop.h"
#include "app/Game.h"
#include "engine/render/Texture.h"
#include "platform/Device.h"
#include "platform/desktop/Process.h"
#include "platform/desktop/Window.h"

namespace {

using engine::Vector2Int;
using platform::Window;

constexpr int MaxWindowLength = 8192;
constexpr Vector2Int IconSize{128, 128};

// Splits at the first x and holds each half to its own minimum, so 540x960 gives {540, 960}. A
// second x is refused, since from_chars stops there before the end of the text. The error is
// thrown while the options are being parsed, which is why it is one of CLI's own types: it is
// reported like any other bad option.
Vector2Int ParseSize(std::string_view text) {
    const auto lengthOf = [](std::string_view digits, int minimum) {
        int length = 0;
        const auto [end, error] = std::from_chars(digits.begin(), digits.end(), length);
        // An empty half, or one too large for an int, leaves length at 0, so a minimum above 0
        // turns these away too.
        if (end == digits.end() && length >= minimum && length <= MaxWindowLength) return length;
        throw CLI::ValidationError("--size", fmt::format("expected WxH, from {0}x{1} to {2}x{2}", Window::MinimumSize.x,
                                                         Window::MinimumSize.y, MaxWindowLength));
    };
    const auto cross = text.find('x');
    // Without an x, substr takes the whole text as the width, and the height is passed as empty
    // text.
    return {lengthOf(text.substr(0, cross), Window::MinimumSize.x),
            lengthOf(cross == text.npos ? "" : text.substr(cross + 1), Window::MinimumSize.y)};
}

void Play(app::GameOptions options, const std::optional<Vector2Int>& windowSize) {
    if (options.dataFolder.empty()) options.dataFolder = platform::DefaultDataFolder();
    options.isWindowless = false;
    options.seed = std::chrono::system_clock::now().time_since_epoch().count();
    const auto size = windowSize.value_or(Window::DefaultSize);
    // The game needs a screen size before there is a window to ask, so the layout works it out
    // from the size wanted.
    options.screenSize = platform::WindowLayout{size, size}.GetViewport().size;

    platform::CatchQuitSignals();
    // The game comes first, so that a bad setting or a second copy is reported without a window flashing up.
    app::Game game(options);
    // Gets the optional rather than size, so that it can tell when no size was asked for. Declared
    // after the game, it is also destroyed first.
    Window window(windowSize);
    window.SetIcon(engine::Texture::FromSvg(engine::ReadFile(engine::AssetPath("sprites/drink.svg")), IconSize));
    app::RunFrameLoop(game, window);
}

}  // namespace

int main(int argc, char** argv) try {
    app::GameOptions options;
    std::optional<Vector2Int> windowSize;

    CLI::App command("Merge drinks, pour them into the holes, and let the foam pop everything above.", "brimo-merge");
    command.set_help_flag("--help", "Print this help and exit");
    command.set_version_flag("--version", fmt::format("{} {}", platform::ProductName, BRIMO_VERSION),
                             "Print the version and exit");
    command.add_option("--data-dir", options.dataFolder, "Where the game saves (default: $XDG_DATA_HOME/brimo-merge)")
        ->type_name("DIR");
    command.add_option("--config-dir", options.configFolder, "The folder of settings (default: the game's own)")
        ->type_name("DIR");
    command
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { windowSize = ParseSize(text); },
            "The window's size (default: 540x960, or less on a small screen)")
        ->type_name("WxH");
    // Returns from main by itself after --help, --version or a bad option, so Play runs only once
    // everything has parsed.
    CLI11_PARSE(command, argc, argv);

    Play(options, windowSize);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "brimo-merge: {}\n", error.what());
    return EXIT_FAILURE;
}
