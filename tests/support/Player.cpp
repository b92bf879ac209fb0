/*
 * Plays the game frame by frame: the pointer methods change `input`, Step hands it to the game,
 * and waits, taps and drags are built on Step. What is on screen is found anew at each call, by a
 * walk through the scene from its outermost canvases. Options and presets have to be in place
 * before Start, while steps, lookups and Quit need a running game. The data folder outlasts a
 * Restart, which is how progress carries over.
 */
#include "support/Player.h"

#include <cstdlib>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Label.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "platform/desktop/OffscreenContext.h"
#include "platform/desktop/SqliteStore.h"
#include "platform/local/GivenClock.h"
#include "support/Outside.h"
#include "ui/buttons/BaseButton.h"

namespace {

// Measured against the product of all groups above: 0.7 within 0.7 gives 0.49 and counts as
// hidden.
constexpr float MinOpacity = 0.5f;

template <class T>
void CollectShown(const SceneObject& object, float opacity, std::vector<T*>& shown) {
    // Returning here leaves out the whole subtree. A disabled component further down leaves out
    // only itself, and its children are still visited.
    if (!object.IsActiveInScene() || object.LocalScale().x == 0) return;
    if (const auto* group = object.Find<engine::CanvasGroup>()) opacity *= group->Alpha();
    if (opacity < MinOpacity) return;

    if (auto* found = object.Find<T>(); found && found->IsActiveAndEnabled()) shown.push_back(found);
    for (const auto* child : object.Children()) CollectShown(*child, opacity, shown);
}

/// The components under `root` that are neither hidden, faded out nor shrunk away.
template <class T>
std::vector<T*> Shown(const SceneObject& root) {
    std::vector<T*> shown;
    for (const auto* canvas : root.FindAllInChildren<engine::Canvas>()) {
        const auto* parent = canvas->Object().Parent();
        // A nested canvas is reached by the walk from the outer one. Starting from it as well
        // would list its components twice, and without the opacity of the groups above it.
        if (canvas->IsEnabled() && (!parent || !engine::Canvas::Of(*parent))) CollectShown(canvas->Object(), 1, shown);
    }
    return shown;
}

bool GoesBy(const BaseButton& button, std::string_view name) {
    // The added slashes make whole parts of the path match: "Home" fits "HUD/Home" but not
    // "HUD/GoHome", and a name may also be the full path.
    if (("/" + button.Object().Path()).ends_with("/" + std::string(name))) return true;
    std::vector<engine::Label*> labels;
    CollectShown(button.Object(), 1, labels);
    return std::ranges::any_of(labels, [=](const auto* label) { return label->Text() == name; });
}

// Tries only the centre, so a button whose middle is covered or off screen counts as out of reach
// even when an edge is free.
std::optional<Vector2> ReachablePixel(const BaseButton& button) {
    const auto& rect = button.Rect();
    const Vector2 pixel = engine::Canvas::Of(rect)->LocalToScreen(rect, rect.LocalRect().Center());
    if (!engine::Rectangle{{}, engine::Input::ScreenSize()}.Contains(pixel)) return std::nullopt;

    const auto hits = engine::EventSystem::Raycast(pixel);
    if (hits.empty() || hits.front().handler.Get() != &button) return std::nullopt;
    return pixel;
}

}  // namespace

struct Player::Eyes {
    explicit Eyes(Vector2Int size) : windowSize(size), context(size) {}

    Vector2Int windowSize;
    // Declared before the renderer, so that it is made first and destroyed last.
    platform::OffscreenContext context;
    engine::Renderer renderer;
};

Player::Player() {
    std::string pattern = std::filesystem::temp_directory_path() / "brimo-XXXXXX";
    // mkdtemp writes the name it has chosen over the X's, so `pattern` holds the real path
    // afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot create " + pattern);
    options.dataFolder = temporaryFolder = pattern;
}

Player::~Player() {
    // As a member, the game would be destroyed only after this body, and so after its folder had
    // been deleted.
    game.reset();
    std::error_code ignored;
    std::filesystem::remove_all(temporaryFolder, ignored);
}

void Player::Preset(const std::string& key, const std::string& json) {
    if (game) throw std::logic_error("A running game would not see the preset " + key);
    std::filesystem::create_directories(options.dataFolder);
    platform::SqliteStore store(options.dataFolder / "save.db", platform::SqliteStore::Durability::Crash);
    store.SetJson(key, json);
    store.CommitNow();
}

void Player::PresetNoPrompts() {
    Preset("DailyRewards.day", R"({"number": 7, "dateTime": "01/01/2000"})");
    Preset("RateUs.IsRated", "true");
    // Revealed more often than the sample app may be, without a visit to its store page.
    Preset("CrossAppAds.Data", R"({"CrossAppsData": [{"Id": "com.tavrono.bubblebounce", "RevealsCount": 6}]})");
}

void Player::PresetNoQuests() {
    // Lives in `options`, not in the save: it takes effect at the next Start and is lost when the
    // overrides are cleared.
    options.configOverrides["QuestsManager"] = R"({"maxQuestsCount": 0})";
}

void Player::PresetLevel(int level) {
    PresetNoPrompts();
    Preset("isTutorialCompleted", "true");
    Preset("IsBoxesMergeTutorialCompleted", "true");
    Preset("CurrentLevel", std::to_string(level));
}

void Player::Start() {
    // Lets go of pointer, keys and touches left from the last run, but keeps the frame time that a
    // test has set.
    input = {.seconds = input.seconds, .screenSize = options.screenSize};
    // Without this, the new game would be built on the data folder while the old one still had it,
    // since the assignment destroys the old one last.
    game.reset();
    game = std::make_unique<app::Game>(options);
    Wait(0.6f);
}

void Player::Quit() {
    // Read while the game still exists, so that the next Start goes on from the time it had
    // reached.
    options.startTime = game->Clock().UtcNow();
    game->Quit();
    game.reset();
}

void Player::Restart(double secondsAway) {
    Quit();
    // Quit has just set `startTime` to the game's own time, so this adds only the time away.
    options.startTime += std::chrono::duration_cast<platform::Ticks>(std::chrono::duration<double>(secondsAway));
    Start();
}

void Player::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        game->Step(input);
        if (afterFrame) afterFrame();
    }
}

void Player::Wait(float seconds) {
    // Rounds up to whole frames: at 0.02 s a frame, 0.05 s takes three, and 0 takes none.
    Step(static_cast<int>(std::ceil(seconds / input.seconds)));
}

bool Player::WaitUntil(const std::function<bool()>& condition, float timeout) {
    // Time is counted in frames, not by a clock. The look comes before the frame, so a condition
    // that already holds costs none.
    for (float waited = 0; waited < timeout; waited += input.seconds) {
        if (condition()) return true;
        Step();
    }
    return condition();
}

bool Player::WaitForOutside(const std::function<bool()>& condition, double bound) {
    return outside::PlayUntil(
        condition, [this] { Step(); }, input.seconds, bound);
}

std::vector<Player::Button> Player::Buttons() const {
    std::vector<Button> buttons;
    for (const auto* button : Shown<BaseButton>(game->GetScene().Root())) {
        if (const auto pixel = ReachablePixel(*button)) buttons.push_back({*button, *pixel, button->isInteractive});
    }
    return buttons;
}

bool Player::Button::GoesBy(std::string_view name) const {
    // A reference that no longer points to a button matches no name. The `::` is needed, as this
    // method hides the free function of the same name.
    return button && ::GoesBy(*button, name);
}

// When several buttons fit, the first one in the walk through the scene is taken, grey or not.
std::optional<Vector2> Player::FindButton(std::string_view name) const {
    for (const auto& button : Buttons()) {
        if (button.GoesBy(name)) return button.pixel;
    }
    return std::nullopt;
}

bool Player::CanClick(std::string_view name) const {
    // Looks at all that fit, so a grey button does not hide a lit one of the same name behind it.
    return std::ranges::any_of(Buttons(), [=](const Button& button) { return button.isLit && button.GoesBy(name); });
}

void Player::Tap(std::string_view name) {
    // A button that is still flying in would slip from under the pointer, and a screen that has just gone away holds
    // the presses that follow it.
    std::optional<Vector2> pixel;
    const auto standsStill = [&] {
        // Keeps the pixel of the previous look in `before`. It therefore takes two looks in a row,
        // a frame apart, that find the button less than 2 pixels from where it was; a look without
        // it starts this over.
        const auto before = std::exchange(pixel, FindButton(name));
        return pixel && before && glm::distance(*pixel, *before) < 2 && !engine::EventSystem::Current().IsHolding();
    };
    if (!WaitUntil(standsStill, 5))
        throw std::runtime_error(fmt::format("No button \"{}\" to press. {}", name, DescribeScreen()));
    TapAt(*pixel);
}

bool Player::Sees(std::string_view text) const {
    return std::ranges::any_of(Shown<engine::Label>(game->GetScene().Root()),
                               [=](const auto* label) { return label->Text().find(text) != std::string::npos; });
}

std::string Player::DescribeScreen() const {
    std::string text = "Buttons:";
    for (const auto& [button, pixel, isLit] : Buttons())
        text += fmt::format(" [{}{}]", button->Object().Path(), isLit ? "" : " (grey)");
    text += "\nTexts:";
    for (const auto* label : Shown<engine::Label>(game->GetScene().Root()))
        text += fmt::format(" \"{}\"", label->Text());
    return text;
}

Vector2 Player::PixelOf(Vector3 worldPoint) const {
    return engine::Camera::Main().WorldToScreenPoint(worldPoint);
}

void Player::Press(Vector2 pixel) {
    input.mousePosition = pixel;
    input.isMouseHeld = true;
    Step();
}

void Player::MoveTo(Vector2 pixel, float seconds) {
    const Vector2 from = input.mousePosition;
    // At least one frame, so 0 seconds jumps straight to the target.
    const float frames = std::max(1.0f, std::round(seconds / input.seconds));
    for (int frame = 1; static_cast<float>(frame) <= frames; ++frame) {
        // Reckoned from the starting point, not from the last step, so rounding does not add up,
        // and the last frame has a factor of 1.
        input.mousePosition = engine::Lerp(from, pixel, static_cast<float>(frame) / frames);
        Step();
    }
}

void Player::Release() {
    input.isMouseHeld = false;
    Step();
}

// Takes two frames, because the game sees the input once a frame and would miss a press that was
// released within the same one.
void Player::TapAt(Vector2 pixel) {
    Press(pixel);
    Release();
}

void Player::Drag(Vector2 from, Vector2 to, float seconds) {
    Press(from);
    MoveTo(to, seconds);
    // Holds still at the target, so that the release does not fall in the frame right after the
    // last move.
    Wait(0.1f);
    Release();
}

void Player::Draw() {
    // Made at the first drawing, so a player that never draws needs no graphics context. Its size
    // stays that of this first time.
    if (!eyes) eyes = std::make_unique<Eyes>(input.screenSize);
    eyes->renderer.Draw({{}, input.screenSize, eyes->windowSize});
}

void Player::Shoot(const std::filesystem::path& file) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    // Must come before ReadPixels: it creates `eyes` if need be and renders the frame that is
    // read.
    Draw();
    eyes->renderer.ReadPixels().SavePng(file);
}
