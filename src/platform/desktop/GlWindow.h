// A window with a current OpenGL ES 3 context, on the screen or off it.
#pragma once

#include <memory>

#include "engine/math/Math.h"

struct SDL_Window;

namespace platform {

class GlWindow {
public:
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

protected:
    /// `drivers` lists SDL's video drivers to try. Throws StartError.
    GlWindow(const char* drivers, engine::Vector2Int size, std::uint32_t flags);
    ~GlWindow();

    SDL_Window* Handle() const { return window.get(); }
    /// For a display that has gone: nothing of the window is touched again, and what is left goes with the process.
    void Abandon();

private:
    struct VideoSubsystem {
        explicit VideoSubsystem(const char* drivers);
        ~VideoSubsystem();

        bool isAbandoned = false;
    };

    VideoSubsystem video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace platform
