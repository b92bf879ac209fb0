// Somebody at the real game, without a window: a pointer, a pair of eyes and a given clock.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/Game.h"
#include "engine/scene/Scene.h"
#include "foundation/Vocabulary.h"
#include "support/ErrorWatch.h"
#include "support/Usage.h"

class BaseButton;

class Player {
public:
    /// A button that is on screen, visible and not covered.
    struct Button {
        /// By its object's name, the end of its path ("HUD/Home") or any caption on it.
        bool GoesBy(std::string_view name) const;

        Ref<const BaseButton> button;
        Vector2 pixel;
        /// Not greyed out.
        bool isLit = false;
    };

    /// Plays in a temporary data folder of its own unless `options.dataFolder` is changed before Start.
    Player();
    ~Player();

    /// Read by Start: seed, configOverrides, screenSize, startTime and so on.
    app::GameOptions options;
    /// What the next frame gets. `input.seconds` is the frame time.
    engine::FrameInput input;
    /// `log.Take("text")` accepts an expected error.
    ErrorWatch log;
    /// Runs after every frame.
    Callback afterFrame;

    /// Puts JSON under a key of the save store. Only while the game is not running.
    void Preset(const std::string& key, const std::string& json);
    /// Presets a player who has claimed every daily reward, rated the game and seen enough of the maker's other apps,
    /// so that none of their popups opens by itself.
    void PresetNoPrompts();
    /// A player without quests, so that no quest's reward comes into the wallet.
    void PresetNoQuests();
    /// The same player, through the tutorials and at this level.
    void PresetLevel(int level);

    /// Starts the game and lets the main menu settle.
    void Start();
    void Quit();
    /// Quits, and starts again on the same data folder `secondsAway` later.
    void Restart(double secondsAway = 0);
    bool IsRunning() const { return game != nullptr; }
    app::Game& Game() const { return *game; }

    template <class T>
    T& Get() const {
        return game->GetScene().Get<T>();
    }

    void Step(int frames = 1);
    void Wait(float seconds);
    /// False when `timeout` seconds went by first.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float timeout = 20);
    /// For what happens outside the game's frames (a server, a thread, a child process, a file): game time runs at most
    /// twenty times as fast as real time, so that the game cannot outrun what it waits for on a loaded machine, and
    /// the wait is bounded in real seconds, with room. False when `bound` went by first.
    [[nodiscard]] bool WaitForOutside(const std::function<bool()>& condition, double bound = usage::OutsideSeconds);

    std::vector<Button> Buttons() const;
    /// The pixel at which the button of that name or caption can be pressed.
    std::optional<Vector2> FindButton(std::string_view name) const;
    bool CanPress(std::string_view name) const { return FindButton(name).has_value(); }
    /// The same, and not greyed out.
    bool CanClick(std::string_view name) const;
    /// Waits up to five seconds for the button to stand still and take presses. Throws, with a list of what is on
    /// screen, when it does not come.
    void Tap(std::string_view name);
    /// Whether a visible label contains the text.
    bool Sees(std::string_view text) const;
    /// The buttons and texts on screen.
    std::string DescribeScreen() const;

    Vector2 PixelOf(Vector3 worldPoint) const;
    void Press(Vector2 pixel);
    /// With the button as it is.
    void MoveTo(Vector2 pixel, float seconds = 0.2f);
    void Release();
    void TapAt(Vector2 pixel);
    void Drag(Vector2 from, Vector2 to, float seconds = 0.25f);

    /// Renders the current frame into a PNG file.
    void Shoot(const std::filesystem::path& file);
    /// Draws the current frame off screen.
    void Draw();

private:
    struct Eyes;

    std::filesystem::path temporaryFolder;
    std::unique_ptr<Eyes> eyes;
    std::unique_ptr<app::Game> game;
};
