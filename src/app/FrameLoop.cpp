#include "app/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "app/Game.h"
#include "engine/Guarded.h"
#include "engine/render/Renderer.h"
#include "platform/desktop/Process.h"
#include "platform/desktop/Window.h"
#include "platform/local/StandIns.h"

namespace app {
namespace {

constexpr int MinimizedFrameRate = 10;
constexpr int MaxFrameRate = 240;

class FramePacer {
public:
    /// Sleeps until the next frame is due, and gives the seconds since the last one began.
    float WaitForFrame(int framesPerSecond) {
        const auto period = Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
        // Counting from when the last frame was due keeps the rate exact; a late frame is not made up for.
        due = std::max(due + period, Clock::now());
        std::this_thread::sleep_until(due);

        const auto now = Clock::now();
        return std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count();
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame;
};

}  // namespace

void RunFrameLoop(Game& game, platform::Window& window) {
    const auto& device = game.GetStandIns().device;
    engine::Renderer renderer;
    FramePacer pacer;

    while (!game.HasQuit()) {
        const bool isVisible = !window.IsMinimized();
        const int frameRate = isVisible ? device.targetFrameRate : MinimizedFrameRate;
        const float seconds = pacer.WaitForFrame(std::clamp(frameRate, MinimizedFrameRate, MaxFrameRate));

        window.PumpEvents();
        if (window.IsCloseRequested() || platform::WasQuitSignalled()) return game.Quit();

        game.SetFocused(window.HasFocus() && isVisible);
        game.SetPaused(!isVisible);
        game.Step(window.NextInput(seconds));
        if (!isVisible) continue;

        engine::Guarded([&] { renderer.Draw(window.Layout().GetViewport()); });
        window.Present(device.isVerticalSyncOn);
    }
}

}  // namespace app
