#include "app/Game.h"

#include <utility>

#include "content/GameScene.h"
#include "engine/Time.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Scene.h"
#include "platform/local/StandIns.h"

namespace app {

Game::Game(const GameOptions& options)
    : config(options.configFolder, options.configOverrides),
      services(options, config),
      run(options.seed, options.screenSize) {
    if (!options.isWindowless) engine::Audio::OpenDevice();
    content::BuildScene(config);
}

void Game::Step(const engine::FrameInput& input) {
    if (hasQuit) return;

    // A phone runs no frames while paused. Here they go on, for the stand-ins' views, but without game time. The
    // frame's delta is fixed before the callbacks run, so the game never sees a scale that it did not set.
    const float timeScale = engine::Time::Scale();
    if (CurrentAttention().isPaused) engine::Time::SetScale(0);
    run.Step(input, [&] {
        engine::Time::SetScale(timeScale);
        Deliver(CurrentAttention());
        services.Update(input.seconds);
    });
    services.Commit();

    if (GetStandIns().device.isQuitRequested) Quit();
}

void Game::SetFocused(bool isFocused) {
    fromSystem.isFocused = isFocused;
    Deliver(CurrentAttention());
    services.Commit();
}

void Game::SetPaused(bool isPaused) {
    fromSystem.isPaused = isPaused;
    Deliver(CurrentAttention());
    services.Commit();
}

void Game::Quit() {
    if (hasQuit) return;

    // Sent even when the game is already in the background, where it may have changed since it last saved.
    GetScene().SendFocusChanged(false);
    GetScene().SendPauseChanged(true);
    GetScene().SendQuit();
    services.CommitNow();
    hasQuit = true;
}

platform::StandIns& Game::GetStandIns() {
    return platform::Local();
}

platform::GivenClock& Game::Clock() {
    return GetStandIns().clock;
}

Game::Attention Game::CurrentAttention() {
    return GetStandIns().ads.Card() ? Attention{.isFocused = false, .isPaused = true} : fromSystem;
}

void Game::Deliver(Attention attention) {
    if (hasQuit) return;

    // Focus goes before the pause begins, and comes back after it has ended.
    const auto before = std::exchange(delivered, attention);
    if (before.isFocused && !attention.isFocused) GetScene().SendFocusChanged(false);
    if (before.isPaused != attention.isPaused) GetScene().SendPauseChanged(attention.isPaused);
    if (!before.isFocused && attention.isFocused) GetScene().SendFocusChanged(true);
}

}  // namespace app
